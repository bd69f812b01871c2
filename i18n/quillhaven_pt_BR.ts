<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trem</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Hospedagem</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Dia %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Editar atividade</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>Adicionar atividade</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>Dê um nome, escolha um dia e adicione os detalhes da reserva.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>O que você vai fazer?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>Onde · breve descrição (opcional)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>DIA E HORA</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>Código da reserva (opcional)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>OBSERVAÇÕES</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>Algo que valha lembrar (opcional)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Rolar as observações</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar despesa</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Adicionar despesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>Salvar despesa</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Para que foi?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taxa de câmbio</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pago por</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Várias pessoas</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pago por %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Os pagamentos somam o total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Os pagamentos devem somar %1 — agora somam %2.</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Partes</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>Faltam %1 para distribuir</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>%1 acima do total</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>Selecione pelo menos uma pessoa</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>Rolar a despesa</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Valor pago por %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Dividir com %1</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>Rolar as opções</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>Definir uma data</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Escolher data</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>Limpar data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selecionada: %1</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>Limpar data: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>O banco de dados não está disponível.</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>Não foi possível fazer backup dos seus dados atuais antes, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>O banco de dados está ocupado. Tente novamente.</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>A restauração falhou (%1). Seus dados não foram alterados.</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>Rolar a caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>Excluir para sempre?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>“%1” será excluído para sempre. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Excluir para sempre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>Voltar às Configurações</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nada arquivado</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>Espaços, viagens, orçamentos, listas e notas que você arquivar aparecem aqui.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation>Excluir %1 para sempre</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>Exclusão automática hoje</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>Exclusão automática em 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>Os itens arquivados ficam ocultos em todo o app. Eles são excluídos para sempre após %n dia.</numerusform>
            <numerusform>Os itens arquivados ficam ocultos em todo o app. Eles são excluídos para sempre após %n dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>Exclusão automática em %n dia</numerusform>
            <numerusform>Exclusão automática em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>Rolar o arquivo</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>Ninguém</translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation>Este dispositivo não tem hardware para o Windows Hello.</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>Configure o Windows Hello nas Configurações do Windows para usá-lo aqui.</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>O Windows Hello está desativado por política neste dispositivo.</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>O Windows Hello está ocupado. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Tentativas demais no Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>O Windows Hello foi cancelado.</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>O Windows Hello não conseguiu verificar você.</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>A verificação biométrica falhou.</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>Dê um nome.</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Nova checklist</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>Novo roteiro</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>Dê um nome à viagem e defina as datas.</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>Novo livro de despesas</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>Dê um nome ao livro e escolha como as dívidas são acertadas.</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>Orçamento vinculado</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Novo bloco</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloco</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>Para onde? (opcional)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>Início (opcional)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de término</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>Término (opcional)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>A data de término é anterior à data de início.</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar dívidas</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>Acerte as contas com o menor número de pagamentos entre os membros.</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>Adicionar a primeira despesa em seguida</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>Título do bloco %1</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>Desvincular do espaço</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>este bloco</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” removido</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>A viagem em si continua no Planejador de viagens.</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>A lista em si continua em Listas de tarefas.</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>O orçamento em si continua na página Orçamento.</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>A nota em si continua em Notas.</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>“%1” será removido deste espaço.</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>Desvincular do espaço?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>Nota arquivada</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Esta nota foi arquivada ou excluída. Restaure-a em Configurações → Arquivo.</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>“%1” foi arquivado ou excluído. Restaure em Configurações → Arquivo.</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>“%1” ainda não chegou a este dispositivo.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Alt+Seta para cima e Alt+Seta para baixo movem o bloco</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planejador de viagens</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation>quites</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>tem %1 a receber</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>deve %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>tem %1 a receber</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>deve %1</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation>DÍVIDAS SIMPLIFICADAS</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paga a %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Todos estão quites 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Ative “Simplificar dívidas” para ver o menor número de pagamentos que acerta todos os saldos.</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>Registra o menor número de pagamentos que acerta todos os saldos.</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>Rolar os saldos</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>Você paga a %1</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 paga a você</translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation>Desvincular do espaço</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>Abrir orçamento</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Este orçamento foi arquivado ou excluído. Restaure-o em Configurações → Arquivo.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 pago</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence em breve</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nada a vencer</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 lançamento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n lançamento</numerusform>
            <numerusform>%n lançamentos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n em aberto</numerusform>
            <numerusform>%n em aberto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>Detalhamento dos gastos</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Por categoria</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>Por pessoa</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>A parte de cada pessoa nos gastos; “pago” é o que ela colocou.</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>Total gasto por categoria. Pagamentos de acerto não entram na conta.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagou %1</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>Parte %1 · pagou %2 · %3 do total</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · %2 de %3 no total</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>Adicione uma despesa para ver para onde vai o dinheiro.</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ontem, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRow</name>
    <message>
        <source>Paid by %1 · %2</source>
        <translation>Pago por %1 · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pago por %1</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>Sem pagador</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>sem divisão</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>dividido por %</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>dividido por partes</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>dividido por preço</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>quitado</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>atrasado · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>vence %1</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Próximo: %1 · %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Próximo: %1</translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation>%1 cada</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>dividido entre %n</numerusform>
            <numerusform>dividido entre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>A cada %n semana</numerusform>
            <numerusform>A cada %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todo mês</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>A cada %n mês</numerusform>
            <numerusform>A cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Todo ano</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>A cada %n ano</numerusform>
            <numerusform>A cada %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>Pago por você</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pago por você · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>“%1” marcado como pago</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>“%1” marcado como não pago</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar despesa</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>Marcar como não pago</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marcar como pago</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>Parar de repetir</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Excluir despesa</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>Arquivar orçamento</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 lançamento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n lançamento</numerusform>
            <numerusform>%n lançamentos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membro</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetListDetail</name>
    <message>
        <source>Untitled budget</source>
        <translation>Orçamento sem título</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Não foi possível salvar — o item mudou</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>Limpar acertos?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar dívidas</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>Menos pagamentos, mesmos saldos.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>Simplificar dívidas compara o que cada um pagou com o que cada um deve e calcula o menor número de pagamentos para acertar as contas do grupo todo. Em vez de todo mundo pagar todo mundo, normalmente bastam uma ou duas transferências.</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>Ativar isso só muda o que “Ver saldos” mostra. Nenhum dinheiro é movimentado até você confirmar “Simplificar dívidas e acertar contas” lá.</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>Acertos (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>A vencer</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Nenhuma despesa ainda</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>Registre a primeira despesa para acompanhar quem pagou e quem deve.</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ Adicionar despesa</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>Limpar acertos</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nenhum membro adicionado ainda</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Adicionar membros</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Você deve</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>para acertar</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>nada a pagar</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Devem a você</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>para você receber</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>ninguém deve a você</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Total de despesas</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>View balances</source>
        <translation>Ver saldos</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Acertar contas</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaços (em %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Adicionar a um espaço…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>Copiar resumo dos saldos</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>Resumo copiado — cole em qualquer conversa.</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>Não foi possível copiar o resumo.</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>Exportar despesas em CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>Não foi possível gravar o arquivo CSV.</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>O pagamento registrado é removido, e os saldos voltam ao que ainda está em aberto.</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>O pagamento registrado é removido, e os saldos voltam ao que ainda está em aberto.</numerusform>
            <numerusform>Todos os %n pagamentos registrados são removidos, e os saldos voltam ao que ainda está em aberto.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 lançamento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n lançamento</numerusform>
            <numerusform>%n lançamentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>Rolar o orçamento</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>Orçamento sem título</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Membro %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 deve %2</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  %1 tem %2 a receber</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 está quite</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>Todos estão quites.</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>Para acertar as contas:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 paga %3 a %2</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Compartilhado pelo Quillhaven</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>Total gasto: %1 (1 despesa)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>Total gasto: %1 (%n despesa)</numerusform>
            <numerusform>Total gasto: %1 (%n despesas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>por porcentagem</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>por partes</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>por valores exatos</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>igualmente</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>quites</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>tem %1 a receber</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>deve %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>tem %1 a receber</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>deve %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” removido</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” arquivado</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>%1 registrou um pagamento</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 adicionou “%2”</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>pago por %1</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>Nada foi adicionado ainda.</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>Você ainda não adicionou nada aqui.</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>Ninguém mais adicionou nada aqui ainda.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>Histórico de orçamentos</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>Histórico · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>Tudo o que foi adicionado em todos os orçamentos.</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>Tudo o que foi adicionado a este orçamento.</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>Excluir este lançamento — dá para desfazer</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” excluído</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>Lançamento excluído</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>Por mim</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>Por outros</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Novo orçamento</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Dê um nome e escolha com quem dividir.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Criar orçamento</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>Nome do orçamento (opcional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>MOEDA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>Membros do orçamento</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>Pesquise e adicione pessoas a este orçamento.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>%1 ainda tem um saldo em aberto aqui. Essa pessoa continua nos saldos e em Acertar contas até que ele seja acertado.</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>Renomear orçamento</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>Nome do orçamento</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>Deixe o nome vazio e a primeira despesa vira o título do orçamento.</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ Orçamento</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ Novo orçamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Atualizados recentemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence em breve</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>Pesquisar orçamentos…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>Nenhum orçamento ainda</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>Acompanhe os gastos de uma viagem, da sua casa ou de qualquer coisa que você divida.</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>Saldos em todos os orçamentos</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>Toque em uma pessoa para ver o detalhamento</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>em 1 orçamento</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>Saldo em todos os orçamentos: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>Não participa de nenhum orçamento.</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>Saldos do grupo</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>Quem deve a quem — com o menor número de pagamentos.</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>Quem deve a quem neste orçamento.</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>Simplificar dívidas e acertar contas</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>partes</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Partes</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>Esta despesa não existe mais — suas alterações não foram salvas</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar despesa</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Adicionar despesa</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>Escolha quem pagou e com quem dividir.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Para que foi?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taxa de câmbio</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>PAGO EM</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>VENCIMENTO (OPCIONAL)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Data do pagamento</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>REPETIÇÃO</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>Até (opcional)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervalo de repetição</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>PAGO POR</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Várias pessoas</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pago por %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Os pagamentos somam o total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Os pagamentos devem somar %1 — agora somam %2.</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>DIVIDIR ENTRE</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>Dividir igualmente</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>Dividir de forma desigual</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>Sem divisão — %1 fica com quem pagou</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n pessoa · %1 cada</numerusform>
            <numerusform>%n pessoas · %1 cada</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>Parte de %1</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>As porcentagens somam 100%.</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>As porcentagens devem somar 100% — agora somam %1%.</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>Total de partes: %1 — cada pessoa paga a sua parte do total.</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>Os preços somam o total.</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>Os preços devem somar %1 — agora somam %2.</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>Selecione pelo menos uma pessoa para dividir.</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pago por</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>Dividido entre</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Pago em</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Quitado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>Detalhes da despesa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>Adicione outra pessoa a este orçamento antes de acertar as contas.</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>Escolha a pessoa com quem você está acertando as contas.</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>%1 tem %2 a receber neste orçamento.</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>%1 deve %2 neste orçamento.</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%1 já está quite em %2.</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>Você paga %2 a %1.</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 paga %2 a você.</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>Isso é mais do que os %1 em aberto — o saldo se inverteria.</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Acertar contas</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>Registre um pagamento entre você e outra pessoa.</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registrar pagamento</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverter direção</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>Selecionar pessoa</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>em %n orçamento</numerusform>
            <numerusform>em %n orçamentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Valor pago por %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Dividir com %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>Excluir este lançamento: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>Não foi possível salvar esta despesa.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>%1 ainda tem saldos em aberto aqui. Essa pessoa continua nos saldos e em Acertar contas até que eles sejam acertados.</numerusform>
            <numerusform>%1 ainda têm saldos em aberto aqui. Essas pessoas continuam nos saldos e em Acertar contas até que eles sejam acertados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPageBalanceRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetPageHistory</name>
    <message>
        <source>Scroll the history</source>
        <translation>Rolar o histórico</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>Rolar os orçamentos</translation>
    </message>
</context>
<context>
    <name>ChecklistBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Qualquer pessoa</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” excluída</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 concluídas</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>Adicionar tarefa…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Prazo (opcional)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>Atribuir a tarefa a</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Concluídas (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>O Quillhaven fechou inesperadamente</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>Desculpe por isso.</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Criar pacote de suporte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>Um pacote de suporte contém o log do app (sem senhas, tokens, endereços de e-mail e PINs), o relatório de falha, as informações de versão e suas configurações sem o PIN. Nada é enviado automaticamente.</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>Salvo em %1 — anexe esta pasta quando entrar em contato com o suporte.</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Não foi possível criar o pacote de suporte.</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>Cotações de %1</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>Números principais</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>Viagem, tarefas, gastos e saldo de relance</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>Próxima viagem</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>Sua próxima viagem e o andamento do roteiro</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>Contas quitadas vs. total</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>As próximas tarefas em aberto</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>Atualizações recentes</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>Novidades recentes nos seus espaços</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>Seus espaços</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>Atalhos para cada espaço</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>Atualizações recentes</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>Novidades recentes</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Ver espaços</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 bloco · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>Nenhuma novidade ainda — crie um espaço para começar.</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloco · %1</numerusform>
            <numerusform>%n blocos · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DashboardPageBudget</name>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Nenhuma conta ainda</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>Ver orçamento</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>Mais recente: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Nenhuma despesa ainda</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>registrado em 1 conta</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>registrado em %n conta</numerusform>
            <numerusform>registrado em %n contas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>As setas movem o cartão</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation>Personalizar painel</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>Mostre ou oculte cartões e arraste uma alça para reordená-los.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>Arraste uma alça para mover um cartão</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>Edite para reordenar os cartões ou escolher quais aparecem</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>Editar painel</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>Nenhum cartão visível. Use Editar painel → Personalizar para adicionar alguns.</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>Seus espaços</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Ver espaços</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espaço</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espaço</numerusform>
            <numerusform>%n espaços</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloco</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membro</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DashboardPageStats</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Próxima viagem</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Nenhuma viagem ainda</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tarefas em aberto</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gastos do grupo</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 despesa</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Balance · %1</source>
        <translation>Saldo · %1</translation>
    </message>
    <message>
        <source>Space balance</source>
        <translation>Saldo do espaço</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>devem a você</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>você deve</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tudo acertado</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n concluída</numerusform>
            <numerusform>%n concluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n despesa</numerusform>
            <numerusform>%n despesas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>Em todos os seus espaços</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>Ver tarefas</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Atrasada · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Prazo: %1</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>Todas as tarefas desta lista estão concluídas — mandou bem! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>Nada mais a fazer — mandou bem! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n em aberto</numerusform>
            <numerusform>%n em aberto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Próxima viagem</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Nenhuma viagem ainda</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>Abrir viagem</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>Planejar viagem</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>Roteiro planejado</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>Planejar uma viagem</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>Criar um orçamento</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>Nova lista de tarefas</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Escrever uma nota</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Boas-vindas ao Quillhaven</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>Divida despesas, planeje viagens e compartilhe listas de tarefas com as pessoas que fazem parte da sua vida. Comece com um espaço e depois adicione o que precisar.</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>Crie seu primeiro espaço</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>Ou vá direto para</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Excluindo…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Excluir conta…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>Excluir sua conta permanentemente?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>Sua conta, os dispositivos dela, as participações em grupos e os dados criptografados de grupos dos quais ninguém mais participa são excluídos do servidor. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Excluir para sempre</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>Isso exclui permanentemente sua conta do Quillhaven e os dados dela no servidor. Os itens que você compartilhou ficam com as pessoas que ainda participam deles.</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>Manter meus dados neste dispositivo</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>Eles ficam aqui e podem ser usados como convidado</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>Eles também são apagados e o app reinicia</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>Digite %1 para confirmar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Não foi possível salvar — o item mudou</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” excluída</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ Adicionar despesa</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gastos do grupo</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Seu saldo</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>devem a você</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>você deve</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tudo acertado</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>Saldos e acertos</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar dívidas</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Acertar contas</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>Saldos e o menor número de pagamentos para zerá-los.</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>O que cada um deve ou tem a receber.</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>Registrar meus pagamentos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostrar todos os %1</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 transação</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n transação</numerusform>
            <numerusform>%n transações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Paid by %1 · %2</source>
        <translation>Pago por %1 · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>Sua parte: %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar despesa</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>Excluir pagamento</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Excluir despesa</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pago por você · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>Apagar tudo e redefinir?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>O Quillhaven não consegue recuperar o PIN esquecido de um convidado. A redefinição apaga TODOS os espaços, orçamentos, viagens, listas, notas e pessoas deste dispositivo, remove o PIN e o bloqueio do app e não pode ser desfeita. Exporte um backup antes, se você conseguir desbloquear o app de outro jeito.</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>Apagar e redefinir</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>A redefinição falhou — nada foi alterado.</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>Escolha um novo PIN</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>Esqueceu seu PIN?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>Digite um novo PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Digite o mesmo PIN de novo para confirmar</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>Confirme que é você para definir um novo PIN</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>Não há como recuperar um PIN neste dispositivo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>Redefinir o app…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>Você está usando o Quillhaven como convidado, então nada prova que os dados são seus. A única forma de voltar é redefinir o app. Isso APAGA todos os dados guardados neste dispositivo e desativa o bloqueio do app.</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>Contas conectadas podem recuperar os dados entrando novamente.</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>Digite a senha de %1 para escolher um novo PIN.</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>Senha da conta</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>Cadastrou-se com Google, Microsoft ou Apple? Verifique por lá:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>Continuar com %1</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Os PINs não coincidem — comece de novo</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ver em grade</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Ver em lista</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverter direção</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>Remover um</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>Mais opções para %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>IconPicker</name>
    <message>
        <source>Icon %1</source>
        <translation>Ícone %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>Substituir seus dados?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>Tudo neste dispositivo — espaços, orçamentos, viagens, listas, notas e pessoas — será substituído pelo conteúdo deste backup. Antes, um backup dos seus dados atuais é salvo em Documentos.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>Backup restaurado. Seus dados anteriores foram salvos em %1</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Escolha um backup do Quillhaven</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Backup do Quillhaven (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar do backup</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportado em %1</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>Seu PIN, o bloqueio do app e o login não fazem parte do backup e continuam como estão.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>Você continua conectado: os itens da sua conta voltam na próxima sincronização, ao lado dos restaurados.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Restaurando seu backup…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>Se você usou uma conta neste dispositivo, os itens dela ficam na conta e voltam quando você entrar de novo, ao lado dos restaurados.</translation>
    </message>
</context>
<context>
    <name>ImportPopupPicker</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Subir uma pasta</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>Nada para escolher nesta pasta.</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>Rolar os arquivos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>Arquivos exibidos</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>1 pedido para participar</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>Itens que outras pessoas compartilharam com você</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>Nenhum pedido aguardando.</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 quer compartilhar %2 com você.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>Ao aceitar, o item é adicionado às suas páginas. Altere isso em Configurações → Privacidade → Entrada em grupos.</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>%n pedido para participar</numerusform>
            <numerusform>%n pedidos para participar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO: nome da empresa ou do desenvolvedor]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO: e-mail de contato do suporte]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO: data de vigência]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO: lei aplicável e foro]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO: URL pública de delete-account.html]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Quem somos</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>O Quillhaven é oferecido por %1. Você pode falar conosco em %2. Esta política explica o que o app faz com as suas informações. Ela vale a partir de %3.</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>Dados guardados no seu dispositivo</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>Seus espaços, despesas, orçamentos, viagens, listas de tarefas, notas e pessoas ficam em um banco de dados no seu dispositivo. Sem uma conta, nada sai dele. Seu PIN é guardado apenas como hash com salt. O desbloqueio biométrico é feito pelo sistema operacional; o Quillhaven nunca recebe dados de impressão digital ou do rosto.</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>Conta e sincronização opcionais</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>Com uma conta, seu endereço de e-mail, nome e cor ficam guardados no servidor do Quillhaven (PocketBase), junto com as chaves públicas dos seus dispositivos e os seus grupos. Espaços, orçamentos, viagens, listas e notas são criptografados de ponta a ponta no seu dispositivo com uma chave de grupo antes de serem enviados, então o servidor guarda só dados que não consegue ler. As pessoas com quem você compartilha um item podem lê-lo. Entrar com Google, Microsoft ou Apple compartilha apenas o nome e o endereço de e-mail que o provedor retorna.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>Desativadas por padrão. Quando &quot;Compartilhar estatísticas de uso anônimas&quot; está ativado, contadores genéricos, como inicializações do app e qual página foi aberta, são enviados com a versão do app e a plataforma, sem a sua conta, o seu conteúdo ou qualquer identificador. Você pode desativar isso a qualquer momento.</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>Diagnóstico e suporte</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>Logs e relatórios de falha ficam no seu dispositivo, sem senhas, tokens, chaves, endereços de e-mail e PINs. Eles só saem dele em um pacote de suporte que você mesmo envia.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Taxas de câmbio</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>Para converter moedas, o app pode pedir taxas de câmbio públicas a um provedor de cotações. Esses pedidos não levam dados pessoais além do que qualquer acesso à internet revela, como o seu endereço IP.</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>Suas escolhas e direitos</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>Você pode exportar tudo (Configurações → Dados), restaurar, excluir neste dispositivo (Configurações → Dados → Redefinir) e excluir sua conta com os dados do servidor (Configurações → Jurídico → Excluir conta, ou em %1). Dependendo de onde você mora, você pode ter outros direitos, como acesso, correção e reclamação a uma autoridade de proteção de dados. Escreva para %2.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Retenção</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>Os dados da conta são mantidos até você excluir a conta. A exclusão remove seu perfil, dispositivos, participações, convites e os registros criptografados dos grupos que não têm outro membro.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Crianças</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>O Quillhaven não é destinado a crianças menores de 13 anos ou abaixo da idade mínima do seu país.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>Podemos atualizar esta política. Quando isso acontecer, a data de vigência acima muda.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Aceitação</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>Ao usar o Quillhaven, você aceita estes termos. O app é oferecido por %1, com quem você pode falar em %2. Estes termos valem a partir de %3.</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>O que o app faz</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>O Quillhaven acompanha despesas compartilhadas, planeja viagens e guarda listas e notas. Saldos e acertos são cálculos feitos a partir do que você informa; o app não movimenta dinheiro.</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>Seus dados e responsabilidades</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>Você é responsável pela exatidão do que informa, por manter seu dispositivo e seu PIN seguros e pelos seus backups (Configurações → Dados → Exportar). Um convidado que esquece o PIN só consegue voltar redefinindo o app, o que apaga os dados do dispositivo.</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>Contas e compartilhamento</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>Mantenha seus dados de login em sigilo. Os itens que você compartilha podem ser lidos pelas pessoas com quem você os compartilha. Não use o app de forma ilegal nem para assediar alguém.</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>Sem garantia</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>O app é oferecido no estado em que se encontra, sem garantias. Na medida permitida por lei, não há responsabilidade por dados perdidos, cálculos errados ou danos indiretos.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>Você pode parar de usar o app e excluir sua conta a qualquer momento. Contas que abusam do serviço podem ser suspensas.</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>Lei aplicável</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>Estes termos são regidos por %1.</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>Podemos atualizar estes termos. Usar o app depois de uma alteração significa que você aceita os novos termos.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Termos de uso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>Vincular uma lista de tarefas</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>Vincular uma viagem</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>Vincular um orçamento</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>Vincular uma nota</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>Ele continua na própria página também. Desvincule quando quiser pelo menu ⋯ do bloco.</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>Ainda não há nada para vincular.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>Neste espaço</translation>
    </message>
</context>
<context>
    <name>LockScreen</name>
    <message>
        <source>Windows Hello</source>
        <translation>Windows Hello</translation>
    </message>
    <message>
        <source>Face ID / Touch ID</source>
        <translation>Face ID / Touch ID</translation>
    </message>
    <message>
        <source>Fingerprint / face unlock</source>
        <translation>Impressão digital / reconhecimento facial</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>Tentativas demais — tente novamente em %1</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN incorreto — tente novamente</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>O desbloqueio biométrico não está disponível — digite seu PIN</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>O Quillhaven está bloqueado</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>Desbloquear com %1</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>Digite seu PIN de 4 dígitos para desbloquear</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Aguardando %1…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>Aguardando o Windows Hello…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>Aguardando a biometria…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Usar o Windows Hello</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>Usar biometria</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>Esqueceu o PIN?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>A biometria fica neste dispositivo.</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>O PIN fica guardado apenas neste dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>Use pelo menos 8 caracteres na senha.</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>Digite seu e-mail primeiro.</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>Se essa conta existir, um link de redefinição está a caminho.</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>Divida viagens. Compartilhe custos.</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>Entre para sincronizar seus dispositivos e compartilhar com amigos, ou continue como convidado.</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>O modo convidado mantém seus espaços só neste dispositivo. Entre para sincronizar entre seus dispositivos e compartilhar com outras pessoas. Você pode entrar depois pelas Configurações.</translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>Senha (8+ caracteres)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Continuar com a Microsoft</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Termine de entrar com a Apple…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>Termine de entrar com %1 no seu navegador e depois volte aqui.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>Continuar como convidado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>Neste dispositivo</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>A redefinição falhou — seus dados não foram alterados.</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Desbloquear o Quillhaven</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planejador de viagens</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espaço</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloco</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membro</translation>
    </message>
    <message>
        <source>1 list</source>
        <translation>1 lista</translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation>1 nota · só neste dispositivo</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 viagem</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 atividade</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 orçamento</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 registrado</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>Aparência, conta, privacidade e informações do app</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>Restaure itens arquivados ou exclua-os para sempre</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Tudo em dia</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 não lida</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>Seus espaços de relance</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espaço</numerusform>
            <numerusform>%n espaços</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n em aberto</numerusform>
            <numerusform>%n em aberto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n com prazo próximo</numerusform>
            <numerusform>%n com prazo próximo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n nota · só neste dispositivo</numerusform>
            <numerusform>%n notas · só neste dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation>
            <numerusform>%n viagem</numerusform>
            <numerusform>%n viagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n atividade</numerusform>
            <numerusform>%n atividades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n próxima</numerusform>
            <numerusform>%n próximas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n orçamento</numerusform>
            <numerusform>%n orçamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n não lida</numerusform>
            <numerusform>%n não lidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>Pesquisar membros para adicionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>Todos já estão nesta lista.</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>Nenhum membro corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 aguardando</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NoSearchMatch</name>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nada corresponde a “%1”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>Escreva algo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Nada escrito ainda.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Não foi possível salvar — o item mudou</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>Escreva algo que valha guardar…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Nenhum conteúdo ainda</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· Mostrar menos</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· Mostrar mais</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>Mostrar menos de %1</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mostrar mais de %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaços (em %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Adicionar a um espaço…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>Arquivar nota</translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>As notas ficam só neste dispositivo.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>Criar nota</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Rolar a nota</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>O que levar para Lisboa</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>Passaporte e documentos de identidade
Adaptadores de tomada (tipo F)
Protetor solar e chapéus
Sapatos confortáveis para caminhar
Cópias das confirmações de reserva</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>Regras do apartamento</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>Silêncio das 22:00 às 7:00.
Quem cozinha não lava a louça.
O lixo reciclável sai na terça e na sexta.
Avise os outros antes de convidar alguém para dormir aqui.</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>Ideias para um feriado prolongado</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>Uma cabana à beira do lago com sauna, um tour gastronômico no Porto ou uma viagem de bicicleta pelo litoral. Confira os preços do trem antes de reservar qualquer coisa.</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>Não foi possível abrir a nota — ela foi arquivada ou excluída</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” arquivada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ Nota</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ Nova nota</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>Ordenar notas</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>Editadas recentemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Pesquisar notas…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nenhuma nota ainda</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>Anote uma ideia, uma lista ou algo que valha lembrar.</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Rolar as notas</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>Nenhuma notificação não lida</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 notificação não lida</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n notificação não lida</numerusform>
            <numerusform>%n notificações não lidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>Não lidas</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>Nada precisa da sua atenção agora.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Tudo em dia</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>Tudo lido</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 não lida</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n não lida</numerusform>
            <numerusform>%n não lidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Boas-vindas ao Quillhaven</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>Divida custos, planeje viagens e mantenha listas de tarefas com as pessoas que fazem parte da sua vida. Um tour rápido leva menos de um minuto.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>Um espaço é um lugar compartilhado para uma casa, uma viagem ou um grupo. Adicione despesas, listas e notas como blocos.</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>Planeje dias, lugares e atividades, e veja o que vem por aí.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>Acompanhe os gastos e quem deve a quem. Contas que voltam todo mês, como o aluguel, podem se repetir sozinhas.</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>Checklists que você pode compartilhar, com prazos e lembretes.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>Anote o que quiser. As notas também podem ficar dentro de um espaço.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>Lembretes de contas, tarefas e viagens aparecem aqui.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>Escolha um tema, ative o bloqueio do app e encontre os itens arquivados. Remover algo nunca é definitivo: toque em Desfazer ou restaure pelo arquivo.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>1 checklist</source>
        <translation>1 checklist</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation>1 roteiro</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 livro de despesas</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 orçamento</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checklists</source>
        <translation>
            <numerusform>%n checklist</numerusform>
            <numerusform>%n checklists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation>
            <numerusform>%n roteiro</numerusform>
            <numerusform>%n roteiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n livro de despesas</numerusform>
            <numerusform>%n livros de despesas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n orçamento</numerusform>
            <numerusform>%n orçamentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>Esta página ainda não faz parte desta versão.</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>Aguardando sincronização</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>Ainda não sincronizado — será enviado quando houver conexão</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>PIN, %1 de %n dígito digitado</numerusform>
            <numerusform>PIN, %1 de %n dígitos digitados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>Apagar último dígito</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>Não conectado.</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>O login foi cancelado.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Não foi possível acessar o servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>Essa senha não está correta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>Não foi possível verificar a senha.</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>Esta é outra conta. Entre com a conta que está neste dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>Não foi possível acessar o servidor. Sua conta não foi excluída.</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>Não foi possível excluir a conta.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Nenhum arquivo foi escolhido.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>O arquivo é grande demais para ser um backup do Quillhaven.</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>Isto não é um backup do Quillhaven (JSON inválido).</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>Isto não é um backup do Quillhaven.</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>Este backup não tem número de versão.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>Este backup foi feito por uma versão mais nova do Quillhaven. Atualize o app para restaurá-lo.</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>O backup não contém dados.</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>O backup está danificado (tabela %1).</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>O backup está danificado (tabela %1, id %2).</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>Há %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>Há %1 h</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>Entre para não perder seus dados</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>O modo convidado fica só neste dispositivo. Entre para sincronizar e compartilhar.</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 tarefa atrasada</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n tarefa atrasada</numerusform>
            <numerusform>%n tarefas atrasadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>Nas suas listas de tarefas e checklists dos espaços</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>Conta atrasada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n conta atrasada</numerusform>
            <numerusform>%n contas atrasadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>Venceu em %1 · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>Confira em Orçamento</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>Conta vence em breve: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n conta vence em breve</numerusform>
            <numerusform>%n contas vencem em breve</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>Vence em %1 · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>Em breve: %1 renova em %2</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 adicionou “%2”</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n nova despesa compartilhada</numerusform>
            <numerusform>%n novas despesas compartilhadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>Registradas por outras pessoas nos últimos 3 dias</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 quer compartilhar %2</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>%n convite para compartilhar</numerusform>
            <numerusform>%n convites para compartilhar</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>Aceite ou recuse em Configurações</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>Aguardando %1 aceitar</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n convite ainda aguardando</numerusform>
            <numerusform>%n convites ainda aguardando</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>A pessoa verá o pedido no próximo login</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 recusou seu convite</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>%n convite foi recusado</numerusform>
            <numerusform>%n convites foram recusados</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>Você pode convidar de novo pelo menu de compartilhamento do item</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 agora compartilha %2 com você</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>Abra para ver as alterações mais recentes</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 alteração aguardando envio</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>A sincronização falhou.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Tentar agora</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>Conflitos (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>Itens alterados em dois dispositivos; vale a alteração mais recente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) quer compartilhar %3 com você.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Trocar de conta</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>Entre para sincronizar entre seus dispositivos e compartilhar espaços, viagens, listas, orçamentos e notas.</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>Seus dados continuam neste dispositivo quando você sai; eles voltam a sincronizar quando você entra de novo.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>Divisão padrão</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>Como as novas despesas são divididas</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>By %</source>
        <translation>Por %</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Por partes</translation>
    </message>
    <message>
        <source>By price</source>
        <translation>Por preço</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>Muda o símbolo mostrado nos valores. Os valores existentes não são convertidos.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>Ativar %1 para o Quillhaven</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>Desativar %1 para o Quillhaven</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>A pessoa some de todas as listas de seleção daqui. Despesas, tarefas e saldos que já a mencionam mantêm o nome.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>Não verificado — nada foi alterado</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>Seguindo o tema do sistema</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>Definido manualmente · toque para seguir o sistema</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>Usada em botões, seleções e links</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>Deixa o texto do app menor ou maior</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>Muda na hora, sem reiniciar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence em breve</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>Lembrar de tarefas e contas atrasadas</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>Lembretes de contas</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>Avisar antes do vencimento de uma conta ou da renovação de uma despesa recorrente</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dia antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 dias antes</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 dias antes</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>Alertas de despesas</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>Avisar quando alguém registrar uma despesa compartilhada</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>Atualizações de viagens</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>Avisar quando o roteiro mudar</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ Adicionar pessoa</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>Todos com quem você compartilha espaços, orçamentos, viagens e listas.</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (este dispositivo)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>Remover pessoa</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Editar pessoa</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>Depois, a pessoa pode ser adicionada a espaços, orçamentos, viagens e listas.</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>As alterações valem em todos os lugares onde essa pessoa aparece.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>Desativar bloqueio do app</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>Definir um PIN</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>Digite seu PIN atual</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>Escolha um PIN de 4 dígitos para a tela de bloqueio</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Digite o mesmo PIN de novo para confirmar</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN incorreto — tente novamente</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Os PINs não coincidem — comece de novo</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Tela de bloqueio</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>PIN exigido quando você volta ao app</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>Desativada — o app fica aberto neste dispositivo</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>Ative a tela de bloqueio primeiro</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>Indisponível neste dispositivo</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>Abre na inicialização; depois, use o botão ou o PIN</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>Usar %1 em vez de digitar o PIN</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Bloquear agora</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>Oculta seus espaços até o PIN ser digitado</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>Entrada em grupos</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>Os convites incluem você na hora</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>Perguntar antes; os pedidos aparecem quando eu entrar</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Perguntar antes</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>Aceitar automaticamente</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Compartilhar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>Só contadores genéricos (inicializações do app, páginas abertas) — sem conta, sem conteúdo</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>Desativado — nada é enviado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>Versão 1.0 · Feito com Qt %1</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>Divida despesas, planeje viagens e mantenha listas de tarefas compartilhadas em um só lugar.</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Fazer o tour</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>Um passeio rápido pelas principais áreas do app</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>Exportar espaços, orçamentos e viagens em JSON</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvo em %1</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>Não foi possível gravar o arquivo de backup.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>Restaure espaços, viagens, orçamentos, listas e notas arquivados, ou exclua-os para sempre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation>Substitua seus dados por um arquivo de backup criado em Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>Redefinir todos os dados</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>Restaurar os espaços e listas de exemplo incluídos no app</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>Excluir todos os espaços, orçamentos, viagens, listas e notas deste dispositivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Criar pacote de suporte</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>Logs (sem dados sigilosos), relatórios de falha, versões e configurações em uma pasta que você pode enviar ao suporte</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>Pacote de suporte salvo em %1</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Não foi possível criar o pacote de suporte.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>O que o Quillhaven guarda e compartilha</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Termos de uso</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>As regras de uso do app</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>Baixar meus dados</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>Tudo neste dispositivo e o perfil da sua conta, em JSON</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>Tudo neste dispositivo, em JSON</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>Seus dados foram salvos em %1</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>Remove permanentemente sua conta e os dados dela no servidor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>Redefinir para os dados de exemplo?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>Redefinir todos os dados?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>Redefinir e reiniciar</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>A redefinição falhou — seus dados não foram alterados.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>Todos os espaços, orçamentos, viagens, listas de tarefas, notas e membros deste dispositivo serão excluídos e substituídos pelos exemplos incluídos no app. Suas preferências e o bloqueio do app são mantidos.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>Todos os espaços, orçamentos, viagens, listas de tarefas, notas e membros deste dispositivo serão excluídos. Suas preferências e o bloqueio do app são mantidos.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>Você continua conectado: os itens da sua conta voltam na próxima sincronização; as alterações ainda não enviadas são perdidas.</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>Dica: exporte um backup antes. O Quillhaven reinicia para concluir a redefinição.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n alteração aguardando envio</numerusform>
            <numerusform>%n alterações aguardando envio</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Ainda não sincronizado</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>Última sincronização agora mesmo</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>Última sincronização há 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>Última sincronização há %n minuto</numerusform>
            <numerusform>Última sincronização há %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>Última sincronização há 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>Última sincronização há %n hora</numerusform>
            <numerusform>Última sincronização há %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>Última sincronização há 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>Última sincronização há %n dia</numerusform>
            <numerusform>Última sincronização há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Erro na sincronização</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Off-line · 1 alteração pendente</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Off-line · %n alteração pendente</numerusform>
            <numerusform>Off-line · %n alterações pendentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Rolar as configurações</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Ler a política de privacidade</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>Ler os termos de uso</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Verificando o backup…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>Salvando uma cópia dos seus dados…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>Substituindo seus dados…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>Se você usou uma conta neste dispositivo, os itens dela ficam na conta e voltam quando você entrar de novo; as alterações ainda não enviadas são perdidas.</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>Saldos e acertos</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Devem a você</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Você deve</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>Tudo acertado</translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation>Aprox. %1</translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation>SALDOS</translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation>PAGAMENTOS SIMPLIFICADOS</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>Você deve a %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 deve a %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Todos estão quites 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Ative “Simplificar dívidas” para ver o menor número de pagamentos que acerta todos os saldos.</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>Acertar contas</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>Registra os pagamentos acima que envolvem você, para que seu saldo volte a zero.</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>Rolar o acerto</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 deve a você</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>este espaço</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>esta viagem</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>esta lista de tarefas</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>este orçamento</translation>
    </message>
    <message>
        <source>note</source>
        <translation>esta nota</translation>
    </message>
    <message>
        <source>item</source>
        <translation>este item</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>Digite o e-mail da pessoa que você quer adicionar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>Não foi possível adicionar %1.</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>Adicionamos %1 às suas pessoas neste dispositivo. Já dá para escolher essa pessoa nas divisões; convide quando ela tiver uma conta.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>A pessoa deixa de receber as alterações sobre %1. O que ela já tem continua nos dispositivos dela.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>Deixar %1?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>Você deixa de receber as alterações dos outros. Sua cópia continua neste dispositivo.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Compartilhar “%1”</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>Compartilhando %1 · criptografia de ponta a ponta</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>Só você pode ver %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>Entre para compartilhar. O modo convidado mantém tudo neste dispositivo.</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>ADICIONAR POR E-MAIL</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nome@exemplo.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Procurando uma conta do Quillhaven…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>Nenhuma conta do Quillhaven usa %1. Adicionar como pessoa neste dispositivo?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>As viagens, listas de tarefas, orçamentos e notas mostrados neste espaço são compartilhados com ele.</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PESSOAS</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · proprietário</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>Remover o acesso a %1</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · recusou</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · convite pendente</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Cancelar convite</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>CÓDIGO DE SEGURANÇA</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>Compare com as pessoas com quem você compartilha: o mesmo código significa que ninguém no meio do caminho pode ler seus dados.</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>Parar de compartilhar (sair)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado agora mesmo</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planejador de viagens</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Recolher barra lateral</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Expandir barra lateral</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>NAVEGAÇÃO</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>ESPAÇOS COMPARTILHADOS</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>Mudar para o modo claro</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>Mudar para o modo escuro</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modo escuro</translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation>Checklist de %1</translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation>Este espaço ainda está vazio</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>Adicione uma nota, uma checklist, um roteiro ou um livro de despesas para começar.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Livro de despesas</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>Vincular uma lista, viagem, orçamento ou nota existente</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>Livro de despesas</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>Vincular lista de tarefas…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>Vincular viagem…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>Vincular orçamento…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>Vincular nota…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>Adicionar despesa…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>Compartilhar este espaço</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ Bloco</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ Adicionar bloco</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nenhum membro adicionado ainda</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Adicionar membros</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>nada adicionado ainda</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tarefas em aberto</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>nenhuma checklist ainda</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gastos do grupo</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>nenhum livro de despesas ainda</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>Toque e segure para reordenar</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espaço</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gerenciar membros</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Arquivar espaço</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n concluída</numerusform>
            <numerusform>%n concluídas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 despesa</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n despesa</numerusform>
            <numerusform>%n despesas</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>Rolar o espaço</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>Arraste ou pressione Alt+↑/↓ para reordenar</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>Mostre “%1” como bloco em um espaço.</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>“%1” está em 1 espaço. Desvincular só remove o bloco.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>“%1” está em %n espaço. Desvincular só remove o bloco.</numerusform>
            <numerusform>“%1” está em %n espaços. Desvincular só remove o bloco.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>Ainda não há espaços. Crie um na página Espaços.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>Desvincular de %1</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Adicionar a %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>“%1” desvinculado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 tarefa em aberto</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n tarefa em aberto</numerusform>
            <numerusform>%n tarefas em aberto</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloco</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Nenhum bloco ainda</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>Sem gastos</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>Sem membros</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espaço</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gerenciar membros</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Arquivar espaço</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <source>Untitled space</source>
        <translation>Espaço sem título</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>Viagem ao Japão 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>Tóquio, Kyoto e as folhas do fim do outono</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>Visão geral da viagem</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Objetivos:&lt;/b&gt; templos em Kyoto, uma noite em Shinjuku, um onsen de verdade e o máximo de ramen que a gente aguentar.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ida em 12 de novembro, volta em 24 de novembro&lt;/li&gt;&lt;li&gt;Orçamento: cerca de 1.500 € por pessoa&lt;/li&gt;&lt;li&gt;O auge das folhas de outono em Kyoto é na última semana de novembro&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Guarde os recibos de tudo o que for dividido. &lt;i&gt;Adicione às despesas no mesmo dia.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>Antes de viajar</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>Ideias para encaixar</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Bate-volta a Nara para ver o parque dos cervos&lt;/li&gt;&lt;li&gt;Jantar em um izakaya no Golden Gai&lt;/li&gt;&lt;li&gt;Comprar cerâmica em Kappabashi&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>Comprar o JR Pass</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>Levar roupas para usar em camadas</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>Reservar horário no teamLab</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>Confirmar o horário de check-in do hotel</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>Baixar o Suica no celular</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>Imprimir o seguro-viagem</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>Voos Milão → Tóquio</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>Hotel Gracery Shinjuku</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>Ingressos do teamLab Planets</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>Shinkansen Tóquio → Kyoto</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Cartões Suica</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>Ichiran Ramen</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>Jantar no Sushi Zanmai</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>Lanchinhos do konbini</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>Apartamento 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>Aluguel, contas e a geladeira que nunca fica cheia</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>Tarefas da casa</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>Contas compartilhadas</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Regras da casa</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O lixo&lt;/b&gt; sai na terça à noite; silêncio depois das 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Proprietária: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Chave reserva: com o Luca, do apartamento ao lado&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>Pagar o aluguel de novembro</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>Ligar para o encanador por causa da pia da cozinha</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>Repor os produtos de limpeza</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>Levar o lixo reciclável para fora</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>Renovar o contrato de internet</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>Aluguel de novembro</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>Conta de luz</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>Compras do mercado</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>Clube do livro</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>Leituras do mês, petiscos e uma sala com luz decente</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>Lista de leitura</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este mês: &lt;b&gt;Os Vestígios do Dia&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara e o Sol&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Próximo encontro na quinta às 19:30; traga uma pergunta para o grupo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>Preparação do encontro</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>Caixinha dos livros</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>Escolher o livro de dezembro</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>Reservar a sala para quinta</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>Enviar os convites</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>Encomendar os petiscos</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>Aluguel da sala</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>Petiscos do clube do livro</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>Chaleira nova</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” arquivado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ Espaço</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ Novo espaço</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Atualizados recentemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>Mais blocos</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>Mais membros</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>Pesquisar espaços…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>Nenhum espaço ainda</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>Um espaço reúne uma viagem, um apartamento ou um clube em um só feed compartilhado: notas, tarefas, roteiro e despesas juntos.</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>Novo espaço</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>Dê um nome, escolha um ícone e convide pessoas.</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>Criar espaço</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>Nome do espaço</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>Breve descrição (opcional)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ÍCONE</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>MOEDA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espaço</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>Membros do espaço</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>Pesquise e adicione pessoas a este espaço.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Hospedagem</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>Mantida a versão deste dispositivo</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>Usada a versão da nuvem</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflitos de sincronização</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 item foi alterado em dois dispositivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>Nenhum conflito. Quando dois dispositivos alteram o mesmo item, vale a alteração mais recente, e ela aparece aqui.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n item foi alterado em dois dispositivos</numerusform>
            <numerusform>%n itens foram alterados em dois dispositivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>Você está off-line. As alterações serão sincronizadas quando você voltar a ficar on-line.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>Não foi possível acessar o servidor do Quillhaven. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>Sua sessão expirou. Entre novamente.</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>Não permitido (acesso proibido). Talvez você não tenha mais acesso a este item.</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>Solicitações demais. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>O servidor teve um problema (erro %1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>A solicitação falhou (erro %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>Não foi possível salvar a chave de sincronização deste dispositivo. Verifique o armazenamento de credenciais do sistema.</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>O servidor não criou o grupo</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>Não foi possível salvar a chave do grupo neste dispositivo. Verifique o armazenamento de credenciais do sistema.</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>Este dispositivo ainda está aguardando uma chave de outro dispositivo.</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>Algumas alterações compartilhadas não puderam ser descriptografadas.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>um espaço</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>uma viagem</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>uma lista de tarefas</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>um orçamento</translation>
    </message>
    <message>
        <source>note</source>
        <translation>uma nota</translation>
    </message>
    <message>
        <source>item</source>
        <translation>um item</translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation>Entre para compartilhar.</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>Este item não pode ser alterado daqui.</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 entrou na hora — a conta dessa pessoa aceita convites automaticamente.</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>Convite enviado para %1. A pessoa verá o item quando aceitar.</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>Nenhuma conta do Quillhaven usa %1.</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>Entre para procurar contas.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Off-line · 1 alteração pendente</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Ainda não sincronizado</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado agora mesmo</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizado há %1 min</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado em %1</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Off-line · %n alteração pendente</numerusform>
            <numerusform>Off-line · %n alterações pendentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>Editar tarefa</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>Altere o título, o prazo ou o responsável.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Título da tarefa</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Prazo (opcional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>RESPONSÁVEL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>Atrasada · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Prazo: %1</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>Editar tarefa</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Excluir tarefa</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>Mudar para o tema claro</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Mudar para o tema escuro</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 com prazo próximo</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tudo concluído</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 concluídas</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membro</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>Arquivar lista</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n com prazo próximo</numerusform>
            <numerusform>%n com prazo próximo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tarefa</numerusform>
            <numerusform>%n tarefas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n em aberto</numerusform>
            <numerusform>%n em aberto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista sem título</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” excluída</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>1 tarefa concluída removida</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nenhum membro adicionado ainda</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Adicionar membros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>tarefas</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>nenhuma tarefa ainda</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Prazo próximo</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>atrasadas ou nos próximos 7 dias</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>%n tarefa concluída removida</numerusform>
            <numerusform>%n tarefas concluídas removidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 de %2 concluídas</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>Em 1 espaço · adicionar ou desvincular</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Adicionar a um espaço</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>Compartilhar esta lista</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Adicionar tarefa</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>Em %n espaço · adicionar ou desvincular</numerusform>
            <numerusform>Em %n espaços · adicionar ou desvincular</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 em aberto</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Nenhuma tarefa ainda</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>Adicione a primeira tarefa para dar início a esta lista.</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Adicionar tarefa</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Concluídas (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Limpar concluídas</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n em aberto</numerusform>
            <numerusform>%n em aberto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <source>+ List</source>
        <translation>+ Lista</translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation>+ Nova lista</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Atualizadas recentemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Prazo próximo</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>Pesquisar listas…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>Nenhuma lista ainda</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>Crie uma lista para uma viagem, para sua casa ou para qualquer coisa que você divida.</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” arquivada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>Nova lista de tarefas</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Dê um nome e escolha com quem compartilhar.</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>Criar lista</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>Nome da lista (opcional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBROS</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>Defina um prazo ou para quem ela é.</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>O que precisa ser feito?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Prazo (opcional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>RESPONSÁVEL</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>Membros da lista</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>Pesquise e adicione pessoas a esta lista.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renomear lista</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nome da lista</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>Deixe o nome vazio e a primeira tarefa vira o título da lista.</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista sem título</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>Preparativos da viagem a Lisboa</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renovar o passaporte</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>Reservar os voos</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>Reservar o apartamento</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>Comprar o seguro-viagem</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>Trocar um pouco de dinheiro</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>Planejar o bate-volta a Sintra</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>Levar carregadores e adaptadores</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>Compartilhar o roteiro com todos</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>Tarefas do apartamento</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>Pagar a conta de luz</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>Levar o lixo reciclável para fora</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>Tirar o calcário da chaleira</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>Regar as plantas</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>Terminar o capítulo 12</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>Escolher o livro do próximo mês</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>Levar petiscos para o encontro</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” removida</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Adicionar atividade</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Esta viagem foi arquivada ou excluída. Restaure-a em Configurações → Arquivo.</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>Começar um novo roteiro</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>Nada planejado para este dia ainda — use “Adicionar atividade” para planejar.</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia todo</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Editar atividade</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Excluir atividade</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viagem sem título</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viagem passada</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Sem datas</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 atividade</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>Nada planejado para este dia ainda</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>Adicione um voo, um hotel, uma refeição ou algo para fazer.</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ Adicionar a primeira atividade</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>Em 1 espaço · adicionar ou desvincular</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Adicionar a um espaço</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>Compartilhar esta viagem</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Adicionar atividade</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAJANTES</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>Nenhum viajante adicionado ainda</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Viajantes</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>Adicionar viajantes</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>todos os dias planejados</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>compartilhando esta viagem</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ Dia</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− Dia</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar viagem</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaços (em %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Adicionar a um espaço…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Adicionar um dia</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>Remover o último dia</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Arquivar viagem</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n atividade</numerusform>
            <numerusform>%n atividades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>Em %n espaço · adicionar ou desvincular</numerusform>
            <numerusform>Em %n espaços · adicionar ou desvincular</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n planejado</numerusform>
            <numerusform>%n planejados</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>em 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>Rolar a viagem</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viagem sem título</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>Portugal %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>Lisboa e Porto</translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation>LHR → LIS · TAP TP1351</translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation>Londres Heathrow → Lisboa Humberto Delgado</translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation>Assentos 14A–14D. Duas malas despachadas incluídas; o check-in on-line abre 36 h antes.</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>Casa do Largo</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>Check-in · 3 noites</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>Cofre de chaves ao lado da porta azul; o código é enviado na manhã da chegada.</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>Jantar na Taberna da Rua</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>Alfama</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>Mesa para quatro reservada em nome da Ana. Preferem dinheiro.</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>Torre de Belém</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>Orla de Belém</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>Entrada com horário marcado; chegue 15 minutos antes com um documento.</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>Pastéis de nata em Belém</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>Rua de Belém</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>A fila anda rápido; leve uma dúzia para depois.</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>Passeio no bonde 28</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>Saindo do Martim Moniz</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>Embarque no primeiro ponto para conseguir lugar. O passe diário vale.</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>Alfa Pendular para o Porto</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>Lisboa Santa Apolónia → Porto Campanhã</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>Vagão 4, assentos 21–24. Cerca de três horas.</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>Ribeira Guesthouse</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>Check-in · 4 noites</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>Dá para deixar a bagagem a partir das 10:00.</translation>
    </message>
    <message>
        <source>Livraria Lello</source>
        <translation>Livraria Lello</translation>
    </message>
    <message>
        <source>Rua das Carmelitas</source>
        <translation>Rua das Carmelitas</translation>
    </message>
    <message>
        <source>Voucher counts towards a book.</source>
        <translation>O ingresso vale como desconto na compra de um livro.</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>Tour pelas caves do Porto</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>Vila Nova de Gaia</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>Atravesse a pé o tabuleiro superior da ponte Dom Luís I.</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>Fim de semana em Barcelona</translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation>Barcelona</translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation>LGW → BCN · Vueling VY7823</translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation>Londres Gatwick → Barcelona El Prat</translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation>Só bagagem de mão. O Aerobús vai para o centro a cada 10 minutos.</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>Hotel Casa Gòtica</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>Check-in · 2 noites</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>Check-in tardio confirmado por e-mail.</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>Subida a pé ao Montjuïc</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>Saindo da Plaça d&apos;Espanya</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>Leve água; o teleférico para descer aceita cartão.</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>Tapas no El Born</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>Carrer de Montcada</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>Não aceitam reservas; coloque o nome na lista cedo.</translation>
    </message>
    <message>
        <source>Copenhagen</source>
        <translation>Copenhague</translation>
    </message>
    <message>
        <source>LHR → CPH · SAS SK502</source>
        <translation>LHR → CPH · SAS SK502</translation>
    </message>
    <message>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation>Londres Heathrow → Copenhague Kastrup</translation>
    </message>
    <message>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation>Metrô M2 do aeroporto até Kongens Nytorv em 15 minutos.</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>Passeio pelos canais saindo de Nyhavn</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>Cais de Nyhavn</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>Barcos abertos; leve um casaco.</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viagem passada</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Sem datas</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 atividade planejada</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 viajante</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar viagem</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartilhar com pessoas…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Arquivar viagem</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n atividade planejada</numerusform>
            <numerusform>%n atividades planejadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n viajante</numerusform>
            <numerusform>%n viajantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>Remover o dia %1?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>A atividade planejada para ele será excluída.</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>Remover dia</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ Viagem</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ Nova viagem</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Atualizadas recentemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>Duração da viagem</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>Pesquisar viagens…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Nenhuma viagem ainda</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>Planeje uma escapada de fim de semana ou uma viagem longa, dia a dia.</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>A %n atividade planejada para ele será excluída.</numerusform>
            <numerusform>As %n atividades planejadas para ele serão excluídas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>Editar viagem</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>Nova viagem</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>Defina os lugares, as datas e quem vai.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>Criar viagem</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>Nome da viagem (opcional)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>Deixe o nome vazio e o destino vira o título da viagem.</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>Destino (ex.: Lisboa)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>DATAS</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de término</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>A data de término é anterior à data de início.</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAJANTES</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>Viajantes</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>Pesquise e adicione pessoas a esta viagem.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Não foi possível desfazer — o item mudou</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” arquivada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” removida</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>Viagem passada</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>Nenhuma atividade planejada ainda</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>A seguir · Dia %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>Em %n dia</numerusform>
            <numerusform>Em %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>Em %n semana</numerusform>
            <numerusform>Em %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>Em %n mês</numerusform>
            <numerusform>Em %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>%1 de 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%1 de %n dia</numerusform>
            <numerusform>%1 de %n dias</numerusform>
        </translation>
    </message>
</context>
</TS>
