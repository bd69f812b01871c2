<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treno</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Alloggio</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Trasporti</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Giorno %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>Dagli un nome, scegli un giorno e aggiungi i dettagli della prenotazione.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>Cosa farai?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>Dove · breve descrizione (facoltativa)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>GIORNO E ORA</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>Codice di prenotazione (facoltativo)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>Qualcosa da ricordare (facoltativo)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Scorri le note</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Trasporti</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifica spesa</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Aggiungi spesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>Salva spesa</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Per cosa era?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Tasso di cambio</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagato da</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Più persone</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagato da %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>I pagamenti corrispondono al totale.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>I pagamenti devono arrivare a %1 — ora sono %2.</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatta</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>Importo per %1</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>%1 da assegnare</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>%1 oltre il totale</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>Seleziona almeno una persona</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>Scorri la spesa</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Importo pagato da %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Dividi con %1</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>Scorri le scelte</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>Imposta una data</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>Cancella data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selezionato: %1</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>Cancella data: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>Il database non è disponibile.</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>Non è stato possibile fare prima il backup dei dati attuali, quindi non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>Il database è occupato. Riprova.</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>Ripristino non riuscito (%1). I tuoi dati non sono stati modificati.</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>Scorri la finestra</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>Eliminare per sempre?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>“%1” verrà eliminato definitivamente. L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Elimina per sempre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>Torna alle Impostazioni</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nessun elemento archiviato</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>Qui compaiono gli spazi, i viaggi, i budget, le liste e le note che archivi.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation>Elimina %1 per sempre</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>Eliminato automaticamente oggi</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>Eliminato automaticamente tra 1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>Gli elementi archiviati sono nascosti ovunque. Vengono eliminati definitivamente dopo %n giorno.</numerusform>
            <numerusform>Gli elementi archiviati sono nascosti ovunque. Vengono eliminati definitivamente dopo %n giorni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>Eliminato automaticamente tra %n giorno</numerusform>
            <numerusform>Eliminato automaticamente tra %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>Scorri l’archivio</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>Nessuno</translation>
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
        <translation>Questo dispositivo non ha hardware per Windows Hello.</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>Configura Windows Hello nelle Impostazioni di Windows per usarlo qui.</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>Windows Hello è disattivato dai criteri di questo dispositivo.</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>Windows Hello è occupato. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Troppi tentativi con Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>Windows Hello è stato annullato.</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>Windows Hello non è riuscito a verificarti.</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>Verifica biometrica non riuscita.</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>Dagli un nome.</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Nuova checklist</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>Nuovo itinerario</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>Dai un nome al viaggio e imposta le date.</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>Nuovo registro spese</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>Dai un nome al registro e scegli come saldare i debiti.</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>Budget collegato</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nuovo blocco</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Modifica blocco</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>Dove vai? (facoltativo)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>Inizio (facoltativo)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>Fine (facoltativa)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La data di fine è prima della data di inizio.</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Semplifica i debiti</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>Salda i conti con il minor numero di pagamenti tra i membri.</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>Poi aggiungi la prima spesa</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>Titolo del blocco %1</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>Scollega dallo spazio</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>questo blocco</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” rimosso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>Il viaggio resta comunque in Pianificatore viaggi.</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>La lista resta comunque in Liste di attività.</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>Il budget resta comunque nella pagina Budget.</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>La nota resta comunque in Note.</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>“%1” verrà rimosso da questo spazio.</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>Scollegare dallo spazio?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>Nota archiviata</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Questa nota è archiviata o è stata eliminata. Ripristinala da Impostazioni → Archivio.</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>“%1” è archiviato o è stato eliminato. Ripristinalo da Impostazioni → Archivio.</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>“%1” non è ancora arrivato su questo dispositivo.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Alt+Freccia su e Alt+Freccia giù spostano il blocco</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Da fare</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Pianificatore viaggi</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation>in pari</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>ti devono %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>devi %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>deve ricevere %1</translation>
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
        <translation>DEBITI SEMPLIFICATI</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Siete tutti in pari 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Attiva “Semplifica i debiti” per vedere il minor numero di pagamenti che salda ogni saldo.</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>Registra il minor numero di pagamenti che salda ogni saldo.</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>Scorri i saldi</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>Tu paghi %1</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 ti paga</translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation>Scollega dallo spazio</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>Apri budget</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Questo budget è archiviato o è stato eliminato. Ripristinalo da Impostazioni → Archivio.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 pagato</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nessuna scadenza</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n da pagare</numerusform>
            <numerusform>%n da pagare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>Ripartizione delle spese</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Per categoria</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>Per persona</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>La quota di spesa di ogni persona; “pagato” è quanto ha versato.</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>Spesa totale per categoria. I pagamenti per saldare i conti non sono inclusi.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagato %1</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>Quota %1 · pagato %2 · %3 del totale</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · %2 di %3 totali</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>Aggiungi una spesa per vedere dove vanno i soldi.</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ieri, %1</translation>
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
        <translation>Pagato da %1 · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagato da %1</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>Nessun pagante</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>non diviso</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>diviso per %</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>diviso per quote</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>diviso per importo</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>saldato</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>scaduto · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>scade %1</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Prossima: %1 · %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prossima: %1</translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation>%1 a testa</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>diviso in %n</numerusform>
            <numerusform>diviso in %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Ogni %n settimana</numerusform>
            <numerusform>Ogni %n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Ogni %n mese</numerusform>
            <numerusform>Ogni %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Ogni anno</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Ogni %n anno</numerusform>
            <numerusform>Ogni %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>Pagato da te</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pagato da te · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>“%1” segnato come pagato</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>“%1” segnato come non pagato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifica spesa</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>Segna come non pagato</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Segna come pagato</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>Non ripetere più</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Elimina spesa</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>Archivia budget</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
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
            <numerusform>%n membri</numerusform>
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
        <translation>Budget senza titolo</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Impossibile salvare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>Cancellare i saldi registrati?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Semplifica i debiti</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>Meno pagamenti, stessi saldi.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>Semplifica i debiti confronta quanto ha pagato ciascuno con quanto deve, poi calcola il minor numero di pagamenti che salda i conti di tutto il gruppo. Invece di rimborsarsi tutti a vicenda, di solito bastano uno o due trasferimenti.</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>Attivarlo cambia solo ciò che mostra “Vedi saldi”. Nessun soldo si sposta finché non confermi “Semplifica i debiti e salda i conti” lì.</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>Saldi registrati</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>Saldi registrati (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>Registra la prima spesa per tenere traccia di chi ha pagato e chi deve.</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ Aggiungi spesa</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>Cancella saldi registrati</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Vedi cronologia</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nessun membro aggiunto</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Aggiungi membri</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Devi</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>per saldare i conti</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>niente da pagare</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Ti devono</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>da ricevere</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>nessuno ti deve nulla</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Spese totali</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>View balances</source>
        <translation>Vedi saldi</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Salda i conti</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Spazi (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Aggiungi a uno spazio…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>Copia riepilogo dei saldi</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>Riepilogo copiato: incollalo in qualsiasi chat.</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>Impossibile copiare il riepilogo.</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>Esporta spese in CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>Impossibile scrivere il file CSV.</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>Il pagamento registrato viene rimosso e i saldi tornano a ciò che è ancora dovuto.</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>Il pagamento registrato viene rimosso e i saldi tornano a ciò che è ancora dovuto.</numerusform>
            <numerusform>Tutti i %n pagamenti registrati vengono rimossi e i saldi tornano a ciò che è ancora dovuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>Scorri il budget</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>Budget senza titolo</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Membro %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldi:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 deve %2</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  %1 deve ricevere %2</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 è in pari</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>Siete tutti in pari.</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>Per saldare i conti:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 paga %2 %3</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Condiviso da Quillhaven</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>Totale speso: %1 (1 spesa)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>Totale speso: %1 (%n spesa)</numerusform>
            <numerusform>Totale speso: %1 (%n spese)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>in percentuale</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>per quote</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>per importi esatti</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>in parti uguali</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>in pari</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>ti devono %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>devi %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>deve ricevere %1</translation>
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
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” rimosso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” archiviato</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>%1 ha registrato un pagamento</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 ha aggiunto “%2”</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>pagato da %1</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>Non è ancora stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>Non hai ancora aggiunto nulla qui.</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>Nessun altro ha ancora aggiunto nulla qui.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>Cronologia budget</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>Cronologia · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>Tutto ciò che è stato aggiunto in tutti i budget.</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>Tutto ciò che è stato aggiunto a questo budget.</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>Elimina questa voce: puoi annullare</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” eliminato</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>Voce eliminata</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>Da me</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>Da altri</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Nuovo budget</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Dagli un nome e scegli con chi condividerlo.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Crea budget</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>Nome del budget (facoltativo)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>VALUTA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>Membri del budget</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>Cerca e aggiungi persone a questo budget.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>%1 ha ancora un saldo aperto qui. Resta nei saldi e in Salda i conti finché non è saldato.</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>Rinomina budget</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>Nome del budget</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>Lascia vuoto il nome e la prima spesa diventerà il titolo del budget.</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ Budget</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ Nuovo budget</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Vedi cronologia</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Aggiornati di recente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>Cerca budget…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>Ancora nessun budget</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>Tieni traccia delle spese di un viaggio, della casa o di qualsiasi cosa condividi.</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>Saldi tra i budget</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>Tocca una persona per il dettaglio</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>in 1 budget</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>Saldo tra i budget: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>Non fa parte di nessun budget.</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>Saldi del gruppo</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>Chi deve a chi, con il minor numero di pagamenti.</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>Chi deve a chi in questo budget.</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>Semplifica i debiti e salda i conti</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>quote</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>Questa spesa non esiste più: le modifiche non sono state salvate</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifica spesa</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Aggiungi spesa</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>Scegli chi ha pagato e chi la condivide.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>week</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Per cosa era?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Tasso di cambio</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>PAGATO IL</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>SCADENZA (FACOLTATIVA)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Data di pagamento</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>RIPETIZIONE</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Si ripete</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>Fino al (facoltativo)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervallo di ripetizione</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>PAGATO DA</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Più persone</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagato da %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>I pagamenti corrispondono al totale.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>I pagamenti devono arrivare a %1 — ora sono %2.</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>DIVIDI TRA</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>Dividi in parti uguali</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>Dividi in parti diverse</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>Non divisa: %1 resta a chi ha pagato</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n persona · %1 a testa</numerusform>
            <numerusform>%n persone · %1 a testa</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>Quota di %1</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>Le percentuali arrivano al 100%.</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>Le percentuali devono arrivare al 100% — ora sono %1%.</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>Quote totali: %1. Ognuno paga la sua quota del totale.</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>Gli importi corrispondono al totale.</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>Gli importi devono arrivare a %1 — ora sono %2.</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>Seleziona almeno una persona tra cui dividere.</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagato da</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>Diviso tra</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Pagato il</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Saldata</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperta</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>Dettagli della spesa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>Aggiungi un&apos;altra persona a questo budget prima di saldare i conti.</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>Scegli la persona con cui saldi i conti.</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>%1 deve ricevere %2 in questo budget.</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>%1 deve %2 in questo budget.</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%1 è già in pari in %2.</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>Paghi %1 %2.</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 ti paga %2.</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>È più dei %1 ancora dovuti: il saldo si invertirebbe.</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pagamento: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Salda i conti</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>Registra un pagamento tra te e un&apos;altra persona.</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registra pagamento</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>Seleziona persona</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>in %n budget</numerusform>
            <numerusform>in %n budget</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Importo pagato da %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Dividi con %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>Elimina questa voce: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>Impossibile salvare questa spesa.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>%1 ha ancora dei saldi aperti qui. Resta nei saldi e in Salda i conti finché non sono saldati.</numerusform>
            <numerusform>%1 hanno ancora dei saldi aperti qui. Restano nei saldi e in Salda i conti finché non sono saldati.</numerusform>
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
        <translation>Scorri la cronologia</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>Scorri i budget</translation>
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
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Chiunque</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” eliminata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 di %2 completate</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>Aggiungi attività…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Scadenza (facoltativa)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>Assegna l&apos;attività a</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Completate (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>Quillhaven si è chiuso inaspettatamente</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>Ci dispiace.</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Crea pacchetto di supporto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>Un pacchetto di supporto contiene il log dell&apos;app (senza password, token, indirizzi e-mail e PIN), il rapporto dell&apos;arresto anomalo, le informazioni sulla versione e le tue impostazioni senza il PIN. Niente viene inviato automaticamente.</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>Salvato in %1: allega questa cartella quando contatti l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Impossibile creare il pacchetto di supporto.</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>Tassi del %1</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>Statistiche principali</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>Viaggio, attività, spese e saldo a colpo d&apos;occhio</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>Prossimo viaggio</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>Il tuo prossimo viaggio e l&apos;avanzamento dell&apos;itinerario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>Spese saldate rispetto al totale</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>Le prossime attività aperte</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>Aggiornamenti recenti</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>Le ultime novità nei tuoi spazi</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>I tuoi spazi</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>Scorciatoie per ogni spazio</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>Aggiornamenti recenti</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>Ultime novità</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Apri spazi</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 blocco · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>Ancora nessuna novità: crea uno spazio per iniziare.</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n blocco · %1</numerusform>
            <numerusform>%n blocchi · %1</numerusform>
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
        <translation>Budget</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>Vedi budget</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>Ultima: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>su 1 spesa</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>su %n spesa</numerusform>
            <numerusform>su %n spese</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>Le frecce spostano la scheda</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation>Personalizza bacheca</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>Mostra o nascondi le schede, poi trascina una maniglia per riordinarle.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>Trascina una maniglia per spostare una scheda</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>Modifica per riordinare le schede o scegliere quali mostrare</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>Modifica bacheca</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>Nessuna scheda visibile. Usa Modifica bacheca → Personalizza per aggiungerne.</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>I tuoi spazi</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Apri spazi</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 spazio</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n spazio</numerusform>
            <numerusform>%n spazi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 blocco</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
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
            <numerusform>%n membri</numerusform>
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
        <translation>Prossimo viaggio</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Ancora nessun viaggio</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Attività aperte</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Spesa del gruppo</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 spesa</translation>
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
        <translation>Saldo dello spazio</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>ti devono</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>devi</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tutto saldato</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n completata</numerusform>
            <numerusform>%n completate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n spesa</numerusform>
            <numerusform>%n spese</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>In tutti i tuoi spazi</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>Vedi attività</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Scaduta · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Scade %1</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>Tutte le attività di questa lista sono completate. Ottimo lavoro! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>Niente più da fare. Ottimo lavoro! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Prossimo viaggio</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Ancora nessun viaggio</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>Apri viaggio</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>Pianifica viaggio</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>Itinerario pianificato</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>Pianifica un viaggio</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>Crea un budget</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>Nuova lista di attività</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Scrivi una nota</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Benvenuto in Quillhaven</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>Dividi le spese, pianifica viaggi e condividi liste di attività con le persone con cui vivi la tua vita. Inizia da uno spazio, poi aggiungi tutto ciò che ti serve.</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>Crea il tuo primo spazio</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>Oppure vai subito a</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminazione…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Elimina account…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>Eliminare definitivamente il tuo account?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>Il tuo account, i suoi dispositivi, le appartenenze ai gruppi e i dati crittografati dei gruppi di cui non fa parte nessun altro vengono eliminati dal server. L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Elimina per sempre</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>Questa operazione elimina definitivamente il tuo account Quillhaven e i suoi dati sul server. Gli elementi che hai condiviso restano alle persone che ne fanno ancora parte.</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>Conserva i miei dati su questo dispositivo</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>Restano qui e puoi usarli come ospite</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>Vengono cancellati anche questi e l&apos;app si riavvia</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>Digita %1 per confermare</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Impossibile salvare: l&apos;elemento è cambiato</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” eliminata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ Aggiungi spesa</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Spesa del gruppo</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Il tuo saldo</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>ti devono</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>devi</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tutto saldato</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>Saldi e conti</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Semplifica i debiti</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Salda i conti</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>I saldi e il minor numero di pagamenti per chiuderli.</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>Quanto deve o deve ricevere ciascuno.</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>Registra i miei pagamenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostra tutte (%1)</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 transazione</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n transazione</numerusform>
            <numerusform>%n transazioni</numerusform>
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
        <translation>Pagato da %1 · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>La tua quota: %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifica spesa</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>Elimina pagamento</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Elimina spesa</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pagato da te · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>Cancellare tutto e reimpostare?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>Quillhaven non può recuperare un PIN dimenticato per un ospite. La reimpostazione cancella TUTTI gli spazi, i budget, i viaggi, le liste, le note e le persone su questo dispositivo, rimuove il PIN e il blocco dell&apos;app e non si può annullare. Se puoi sbloccare l&apos;app in un altro modo, esporta prima un backup.</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>Cancella e reimposta</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>Reimpostazione non riuscita: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>Scegli un nuovo PIN</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>Hai dimenticato il PIN?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>Inserisci un nuovo PIN di 4 cifre</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Inserisci di nuovo lo stesso PIN per confermare</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>Conferma che sei tu per impostare un nuovo PIN</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>Non c&apos;è modo di recuperare un PIN su questo dispositivo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>Reimposta l&apos;app…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>Stai usando Quillhaven come ospite, quindi niente può dimostrare che i dati sono tuoi. L&apos;unico modo per rientrare è reimpostare l&apos;app. Questo CANCELLA tutti i dati salvati su questo dispositivo e disattiva il blocco dell&apos;app.</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>Chi ha un account può recuperare i propri dati accedendo di nuovo.</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>Inserisci la password di %1 per scegliere un nuovo PIN.</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>Password dell&apos;account</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>Ti sei registrato con Google, Microsoft o Apple? Verifica con quello:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>Continua con %1</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>I PIN non corrispondono: ricomincia</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista a griglia</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>Rimuovi uno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>Altre opzioni per %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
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
        <translation>Icona %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>Sostituire i tuoi dati?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>Tutto ciò che è su questo dispositivo (spazi, budget, viaggi, liste, note e persone) verrà sostituito dal contenuto di questo backup. Prima viene salvato un backup dei dati attuali in Documenti.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>Backup ripristinato. I dati precedenti sono stati salvati in %1</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Scegli un backup di Quillhaven</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Backup di Quillhaven (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Esportato %1</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>PIN, blocco dell&apos;app e accesso non fanno parte di un backup e restano come sono.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>Resti connesso: gli elementi del tuo account tornano con la prossima sincronizzazione, accanto a quelli ripristinati.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Ripristino del tuo backup…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>Se hai usato un account su questo dispositivo, i suoi elementi restano nell&apos;account e tornano quando accedi di nuovo, accanto a quelli ripristinati.</translation>
    </message>
</context>
<context>
    <name>ImportPopupPicker</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Su di una cartella</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>Niente da scegliere in questa cartella.</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>Scorri i file</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>File mostrati</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>1 richiesta di adesione</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>Elementi che altre persone hanno condiviso con te</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>Nessuna richiesta in attesa.</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 vuole condividere con te %2.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>Accettando, l&apos;elemento viene aggiunto alle tue pagine. Puoi cambiarlo in Impostazioni → Privacy → Adesione ai gruppi.</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>%n richiesta di adesione</numerusform>
            <numerusform>%n richieste di adesione</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO: nome dell&apos;azienda o dello sviluppatore]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO: e-mail di contatto per l&apos;assistenza]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO: data di entrata in vigore]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO: legge applicabile e foro competente]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO: URL pubblico di delete-account.html]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>Quillhaven è fornito da %1. Puoi contattarci all&apos;indirizzo %2. Questa informativa spiega cosa fa l&apos;app con le tue informazioni. Si applica dal %3.</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>Dati salvati sul tuo dispositivo</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>I tuoi spazi, spese, budget, viaggi, liste di attività, note e persone si trovano in un database sul tuo dispositivo. Senza un account, nulla esce dal dispositivo. Il PIN viene conservato solo come hash con salt. Lo sblocco biometrico è gestito dal sistema operativo; Quillhaven non riceve mai dati di impronte digitali o del volto.</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>Account e sincronizzazione facoltativi</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>Con un account, il tuo indirizzo e-mail, il nome e il colore vengono salvati sul server di Quillhaven (PocketBase) insieme alle chiavi pubbliche dei tuoi dispositivi e ai tuoi gruppi. Spazi, budget, viaggi, liste e note sono crittografati end-to-end sul tuo dispositivo con una chiave di gruppo prima del caricamento, quindi il server conserva solo dati che non può leggere. Le persone con cui condividi un elemento possono leggerlo. L&apos;accesso con Google, Microsoft o Apple condivide solo il nome e l&apos;indirizzo e-mail restituiti dal provider.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Statistiche di utilizzo anonime</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>Disattivate per impostazione predefinita. Quando “Condividi statistiche di utilizzo anonime” è attivo, vengono inviati contatori generici, come gli avvii dell&apos;app e le pagine aperte, insieme alla versione dell&apos;app e alla piattaforma, senza il tuo account, i tuoi contenuti o alcun identificativo. Puoi disattivarle in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>Diagnostica e assistenza</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>Log e rapporti sugli arresti anomali restano sul tuo dispositivo, senza password, token, chiavi, indirizzi e-mail e PIN. Escono dal dispositivo solo in un pacchetto di supporto che invii tu stesso.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Tassi di cambio</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>Per convertire le valute, l&apos;app può chiedere i tassi di cambio pubblici a un fornitore. Queste richieste non contengono dati personali oltre a quelli rivelati da qualsiasi richiesta internet, come il tuo indirizzo IP.</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>Le tue scelte e i tuoi diritti</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>Puoi esportare tutto (Impostazioni → Dati), ripristinarlo, eliminarlo da questo dispositivo (Impostazioni → Dati → Reimposta) ed eliminare il tuo account con i dati sul server (Impostazioni → Note legali → Elimina account, oppure su %1). A seconda di dove vivi potresti avere altri diritti, come accesso, rettifica e reclamo a un&apos;autorità di controllo. Scrivi a %2.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservazione</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>I dati dell&apos;account vengono conservati finché non elimini l&apos;account. Eliminandolo vengono rimossi il profilo, i dispositivi, le appartenenze, gli inviti e i record crittografati dei gruppi che non hanno altri membri.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Minori</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>Quillhaven non è destinato a minori di 13 anni o dell&apos;età minima prevista nel tuo paese.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>Potremmo aggiornare questa informativa. In tal caso cambia la data di entrata in vigore indicata sopra.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Accettazione</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>Usando Quillhaven accetti queste condizioni. L&apos;app è fornita da %1, che puoi contattare all&apos;indirizzo %2. Queste condizioni si applicano dal %3.</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>Cosa fa l&apos;app</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>Quillhaven tiene traccia delle spese condivise, pianifica viaggi e conserva liste e note. Saldi e pagamenti registrati sono calcoli basati su ciò che inserisci; l&apos;app non sposta denaro.</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>I tuoi dati e le tue responsabilità</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>Sei responsabile dell&apos;esattezza di ciò che inserisci, della sicurezza del tuo dispositivo e del PIN e dei tuoi backup (Impostazioni → Dati → Esporta). Un ospite che dimentica il PIN può rientrare solo reimpostando l&apos;app, il che cancella i dati sul dispositivo.</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>Account e condivisione</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>Mantieni riservati i tuoi dati di accesso. Gli elementi che condividi possono essere letti dalle persone con cui li condividi. Non usare l&apos;app in modo illecito o per molestare qualcuno.</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>Nessuna garanzia</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>L&apos;app è fornita così com&apos;è, senza garanzie. Nei limiti consentiti dalla legge, non si risponde di dati persi, calcoli errati o danni indiretti.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Cessazione</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>Puoi smettere di usare l&apos;app ed eliminare il tuo account in qualsiasi momento. Gli account che abusano del servizio possono essere sospesi.</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>Legge applicabile</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>Queste condizioni sono regolate da %1.</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>Potremmo aggiornare queste condizioni. Se continui a usare l&apos;app dopo una modifica, accetti le nuove condizioni.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>Collega una lista di attività</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>Collega un viaggio</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>Collega un budget</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>Collega una nota</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>Resta anche nella sua pagina. Puoi scollegarlo quando vuoi dal menu ⋯ del blocco.</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>Non c&apos;è ancora niente da collegare.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>In questo spazio</translation>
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
        <translation>Impronta / riconoscimento del volto</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>Troppi tentativi: riprova tra %1</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN errato: riprova</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>Sblocco biometrico non disponibile: inserisci il PIN</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>Quillhaven è bloccato</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>Sblocca con %1</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>Inserisci il PIN di 4 cifre per sbloccare</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>In attesa di %1…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>In attesa di Windows Hello…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>In attesa della biometria…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Usa Windows Hello</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>Usa biometria</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>PIN dimenticato?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>I dati biometrici restano su questo dispositivo.</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>Il PIN è salvato solo su questo dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>Usa almeno 8 caratteri per la password.</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>Prima inserisci la tua e-mail.</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>Se l&apos;account esiste, è in arrivo un link per reimpostare la password.</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>Dividi i viaggi. Condividi i costi.</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>Accedi per sincronizzare i tuoi dispositivi e condividere con gli amici, oppure continua come ospite.</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>La modalità ospite tiene i tuoi spazi solo su questo dispositivo. Accedi per sincronizzare i tuoi dispositivi e condividere con altri. Puoi accedere più tardi dalle Impostazioni.</translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>Password (almeno 8 caratteri)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Attendi…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Continua con Microsoft</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Completa l&apos;accesso con Apple…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>Completa l&apos;accesso con %1 nel browser, poi torna qui.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>Continua come ospite</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>Su questo dispositivo</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>Reimpostazione non riuscita: i tuoi dati non sono stati modificati.</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Sblocca Quillhaven</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Pianificatore viaggi</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 spazio</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 blocco</translation>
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
        <translation>1 nota · solo su questo dispositivo</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 viaggio</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 budget</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 registrati</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>Aspetto, account, privacy e informazioni sull&apos;app</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>Ripristina gli elementi archiviati o eliminali definitivamente</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Sei in pari con tutto</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 da leggere</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>I tuoi spazi a colpo d&apos;occhio</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n spazio</numerusform>
            <numerusform>%n spazi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n in scadenza</numerusform>
            <numerusform>%n in scadenza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n nota · solo su questo dispositivo</numerusform>
            <numerusform>%n note · solo su questo dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation>
            <numerusform>%n viaggio</numerusform>
            <numerusform>%n viaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n attività</numerusform>
            <numerusform>%n attività</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n in programma</numerusform>
            <numerusform>%n in programma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n budget</numerusform>
            <numerusform>%n budget</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n da leggere</numerusform>
            <numerusform>%n da leggere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>Cerca membri da aggiungere…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>Sono già tutti in questa lista.</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>Nessun membro corrisponde a “%1”.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 in attesa</translation>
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
        <translation>Nessun risultato per “%1”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>Scrivi qualcosa…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Ancora niente di scritto.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Impossibile salvare: l&apos;elemento è cambiato</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>Scrivi qualcosa che valga la pena conservare…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>Espansa</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compressa</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Ancora nessun contenuto</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· Mostra meno</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· Mostra altro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titolo (facoltativo)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>Mostra meno di %1</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mostra di più di %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Spazi (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Aggiungi a uno spazio…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>Archivia nota</translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>Le note restano solo su questo dispositivo.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>Crea nota</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titolo (facoltativo)</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Scorri la nota</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>Nota senza titolo</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>Cosa mettere in valigia per Lisbona</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>Passaporto e carte d&apos;identità
Adattatori da viaggio (tipo F)
Crema solare e cappelli
Scarpe comode per camminare
Copie delle conferme di prenotazione</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>Regole della casa</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>Silenzio dalle 22:00 alle 7:00.
Chi cucina non lava i piatti.
La raccolta differenziata si porta fuori il martedì e il venerdì.
Avvisa gli altri prima di invitare ospiti a dormire.</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>Idee per un weekend lungo</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>Una baita sul lago con la sauna, un tour gastronomico a Porto o un giro in bici lungo la costa. Controlla i prezzi dei treni prima di prenotare.</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>Impossibile aprire la nota: è stata archiviata o eliminata</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>Nota senza titolo</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” archiviata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ Nota</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ Nuova nota</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>Ordina note</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>Modificate di recente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Cerca note…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Ancora nessuna nota</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>Annota un&apos;idea, una lista o qualcosa da ricordare.</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Scorri le note</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>Nessuna notifica da leggere</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 notifica da leggere</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n notifica da leggere</numerusform>
            <numerusform>%n notifiche da leggere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>Da leggere</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>Niente richiede la tua attenzione al momento.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>Segna tutte come lette</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Sei in pari con tutto</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>Tutte lette</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 da leggere</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Segna tutte come lette</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n da leggere</numerusform>
            <numerusform>%n da leggere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Benvenuto in Quillhaven</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>Dividi i costi, pianifica viaggi e tieni liste di attività con le persone con cui condividi la vita. Un rapido giro richiede meno di un minuto.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>Uno spazio è un luogo condiviso per una casa, un viaggio o un gruppo. Aggiungi spese, liste e note come blocchi.</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>Pianifica giorni, luoghi e attività e guarda cosa ti aspetta.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>Tieni traccia delle spese e di chi deve a chi. Le bollette ricorrenti, come l&apos;affitto, possono ripetersi da sole.</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>Da fare</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>Checklist condivisibili, con scadenze e promemoria.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>Annota le cose. Le note possono stare anche dentro uno spazio.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>Qui compaiono i promemoria per bollette, attività e viaggi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>Scegli un tema, attiva il blocco dell&apos;app e trova gli elementi archiviati. Niente viene rimosso per sempre: tocca Annulla o ripristinalo dall&apos;archivio.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>Nuova nota</translation>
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
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation>1 itinerario</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 registro spese</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 budget</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checklists</source>
        <translation>
            <numerusform>%n checklist</numerusform>
            <numerusform>%n checklist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation>
            <numerusform>%n itinerario</numerusform>
            <numerusform>%n itinerari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n registro spese</numerusform>
            <numerusform>%n registri spese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n budget</numerusform>
            <numerusform>%n budget</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>Questa pagina non è ancora disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>In attesa di sincronizzazione</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>Non ancora sincronizzato: verrà caricato quando sarai online</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>PIN, %1 di %n cifra inserita</numerusform>
            <numerusform>PIN, %1 di %n cifre inserite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>Elimina l&apos;ultima cifra</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>Accesso non effettuato.</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>Accesso annullato.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>Impossibile verificare la password.</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>Questo è un altro account. Accedi con l&apos;account presente su questo dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>Impossibile raggiungere il server. Il tuo account non è stato eliminato.</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>Impossibile eliminare l&apos;account.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Nessun file scelto.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>Il file è troppo grande per essere un backup di Quillhaven.</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>Questo non è un backup di Quillhaven (JSON non valido).</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>Questo non è un backup di Quillhaven.</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>Questo backup non ha un numero di versione.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>Questo backup è stato creato da una versione più recente di Quillhaven. Aggiorna l&apos;app per ripristinarlo.</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>Il backup non contiene dati.</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>Il backup è danneggiato (tabella %1).</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>Il backup è danneggiato (tabella %1, id %2).</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>Accedi per non perdere i tuoi dati</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>La modalità ospite resta solo su questo dispositivo. Accedi per sincronizzare e condividere.</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 attività è scaduta</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n attività è scaduta</numerusform>
            <numerusform>%n attività sono scadute</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>Nelle tue liste di attività e nelle checklist degli spazi</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>Bolletta scaduta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n bolletta è scaduta</numerusform>
            <numerusform>%n bollette sono scadute</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>Scadeva %1 · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>Controllale in Budget</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>Bolletta in scadenza: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n bolletta è in scadenza</numerusform>
            <numerusform>%n bollette sono in scadenza</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>Scade %1 · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>In arrivo: %1 si rinnova %2</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 ha aggiunto “%2”</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n nuova spesa condivisa</numerusform>
            <numerusform>%n nuove spese condivise</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>Registrate da altri negli ultimi 3 giorni</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 vuole condividere %2</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>%n invito alla condivisione</numerusform>
            <numerusform>%n inviti alla condivisione</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>Accetta o rifiuta nelle Impostazioni</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>In attesa che %1 accetti</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n invito è ancora in attesa</numerusform>
            <numerusform>%n inviti sono ancora in attesa</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>Vedranno la richiesta al prossimo accesso</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 ha rifiutato il tuo invito</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>%n invito è stato rifiutato</numerusform>
            <numerusform>%n inviti sono stati rifiutati</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>Puoi invitarli di nuovo dal menu di condivisione dell&apos;elemento</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 ora condivide con te %2</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>Aprilo per vedere le ultime modifiche</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 modifica in attesa di caricamento</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>Sincronizzazione non riuscita.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>Conflitti (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>Elementi modificati su due dispositivi; vince la modifica più recente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) vuole condividere con te %3.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Cambia account</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>Accedi per sincronizzare i tuoi dispositivi e condividere spazi, viaggi, liste, budget e note.</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>Quando esci, i tuoi dati restano su questo dispositivo; si sincronizzano di nuovo quando accedi.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>Divisione predefinita</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>Come vengono divise le nuove spese</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>In parti uguali</translation>
    </message>
    <message>
        <source>By %</source>
        <translation>Per %</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Per quote</translation>
    </message>
    <message>
        <source>By price</source>
        <translation>Per importo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>Cambia il simbolo mostrato sugli importi. Gli importi esistenti non vengono convertiti.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>Attiva %1 per Quillhaven</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>Disattiva %1 per Quillhaven</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>Scompare da ogni selezione qui. Spese, attività e saldi che lo menzionano già mantengono il nome.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>Non verificato: nessuna modifica</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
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
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>Segue il tema di sistema</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>Impostata manualmente · tocca per seguire il sistema</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Colore principale</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>Usato per pulsanti, selezioni e link</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>Rimpicciolisce o ingrandisce il testo in tutta l&apos;app</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>Cambia subito, senza riavvio</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>Ricordami le attività e le bollette scadute</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>Promemoria bollette</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>Avvisami prima che una bolletta scada o che una spesa ricorrente si rinnovi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 giorno prima</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 giorni prima</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 giorni prima</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>Avvisi sulle spese</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>Avvisami quando qualcuno registra una spesa condivisa</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>Aggiornamenti dei viaggi</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>Avvisami quando l&apos;itinerario cambia</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ Aggiungi persona</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>Tutti quelli con cui condividi spazi, budget, viaggi e liste.</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (questo dispositivo)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>Rimuovi persona</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Aggiungi persona</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Modifica persona</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>Poi potrai aggiungerla a spazi, budget, viaggi e liste.</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>Le modifiche compaiono ovunque appaia questa persona.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>Disattiva blocco dell&apos;app</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>Imposta un PIN</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>Inserisci il PIN attuale</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>Scegli un PIN di 4 cifre per la schermata di blocco</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Inserisci di nuovo lo stesso PIN per confermare</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN errato: riprova</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>I PIN non corrispondono: ricomincia</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>PIN richiesto quando torni nell&apos;app</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>Disattivata: l&apos;app resta aperta su questo dispositivo</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>Prima attiva la schermata di blocco</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>Non disponibile su questo dispositivo</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>Si apre all&apos;avvio; poi usa il pulsante o il PIN</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>Usa %1 invece di digitare il PIN</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Blocca ora</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>Nascondi i tuoi spazi finché non viene inserito il PIN</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>Adesione ai gruppi</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>Con un invito entri subito nel gruppo</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>Prima chiedimelo; le richieste compaiono quando accedo</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Prima chiedimelo</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>Accetta automaticamente</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Condividi statistiche di utilizzo anonime</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>Solo contatori generici (avvii dell&apos;app, pagine aperte): nessun account, nessun contenuto</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>Disattivate: non viene inviato nulla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>Versione 1.0 · Realizzata con Qt %1</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>Dividi le spese, pianifica viaggi e tieni liste di attività condivise in un unico posto.</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Fai il tour</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>Un breve giro tra le sezioni principali dell&apos;app</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>Esporta spazi, budget e viaggi in JSON</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvato in %1</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>Impossibile scrivere il file di backup.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>Ripristina spazi, viaggi, budget, liste e note archiviati o eliminali definitivamente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation>Sostituisci i tuoi dati con un file di backup creato con Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>Reimposta tutti i dati</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>Ripristina gli spazi e le liste di esempio inclusi</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>Elimina ogni spazio, budget, viaggio, lista e nota su questo dispositivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Crea pacchetto di supporto</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>Log (senza dati riservati), rapporti sugli arresti anomali, versioni e impostazioni in una cartella da inviare all&apos;assistenza</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>Pacchetto di supporto salvato in %1</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Impossibile creare il pacchetto di supporto.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>Cosa salva e condivide Quillhaven</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>Le regole per usare l&apos;app</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>Scarica i miei dati</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>Tutto ciò che è su questo dispositivo più il profilo del tuo account, in JSON</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>Tutto ciò che è su questo dispositivo, in JSON</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>I tuoi dati sono stati salvati in %1</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>Rimuove definitivamente il tuo account e i suoi dati sul server</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>Ripristinare i dati di esempio?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>Reimpostare tutti i dati?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>Reimposta e riavvia</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>Reimpostazione non riuscita: i tuoi dati non sono stati modificati.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>Tutti gli spazi, i budget, i viaggi, le liste di attività, le note e i membri su questo dispositivo verranno eliminati e sostituiti con gli esempi inclusi. Le tue preferenze e il blocco dell&apos;app restano.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>Tutti gli spazi, i budget, i viaggi, le liste di attività, le note e i membri su questo dispositivo verranno eliminati. Le tue preferenze e il blocco dell&apos;app restano.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>Resti connesso: gli elementi del tuo account tornano con la prossima sincronizzazione; le modifiche non ancora caricate andranno perse.</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>Consiglio: esporta prima un backup. Quillhaven si riavvia per completare la reimpostazione.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n modifica in attesa di caricamento</numerusform>
            <numerusform>%n modifiche in attesa di caricamento</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Non ancora sincronizzato</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>Ultima sincronizzazione: adesso</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>Ultima sincronizzazione: 1 minuto fa</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>Ultima sincronizzazione: %n minuto fa</numerusform>
            <numerusform>Ultima sincronizzazione: %n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>Ultima sincronizzazione: 1 ora fa</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>Ultima sincronizzazione: %n ora fa</numerusform>
            <numerusform>Ultima sincronizzazione: %n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>Ultima sincronizzazione: 1 giorno fa</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>Ultima sincronizzazione: %n giorno fa</numerusform>
            <numerusform>Ultima sincronizzazione: %n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problema di sincronizzazione</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Offline · 1 modifica in sospeso</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Offline · %n modifica in sospeso</numerusform>
            <numerusform>Offline · %n modifiche in sospeso</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Scorri le impostazioni</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Leggi l&apos;informativa sulla privacy</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>Leggi le condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Ripristino…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Controllo del backup…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>Salvataggio di una copia dei tuoi dati…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>Sostituzione dei tuoi dati…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>Se hai usato un account su questo dispositivo, i suoi elementi restano nell&apos;account e tornano quando accedi di nuovo; le modifiche non ancora caricate andranno perse.</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>Saldi da regolare</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Ti devono</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Devi</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>Conti tutti saldati</translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation>Circa %1</translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation>SALDI</translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation>PAGAMENTI SEMPLIFICATI</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>Devi %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 deve %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Siete tutti in pari 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Attiva “Semplifica i debiti” per vedere il minor numero di pagamenti che salda ogni saldo.</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>Salda i conti</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>Registra i pagamenti qui sopra che ti riguardano, così il tuo saldo torna a zero.</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>Scorri il saldo dei conti</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 ti deve</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>questo spazio</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>questo viaggio</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>questa lista di attività</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>questo budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>questa nota</translation>
    </message>
    <message>
        <source>item</source>
        <translation>questo elemento</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>Digita l&apos;e-mail della persona che vuoi aggiungere.</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>Impossibile aggiungere %1.</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>%1 è stato aggiunto alle tue persone su questo dispositivo. Ora puoi sceglierlo per le divisioni; invitalo quando avrà un account.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>Non riceverà più le modifiche a %1. Ciò che ha già resta sui suoi dispositivi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>Lasciare %1?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>Non riceverai più le modifiche degli altri. La tua copia resta su questo dispositivo.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Condividi “%1”</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>Stai condividendo %1 · crittografia end-to-end</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>Solo tu puoi vedere %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>Accedi per condividere. La modalità ospite tiene tutto su questo dispositivo.</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>AGGIUNGI TRAMITE E-MAIL</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nome@esempio.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Aggiungi persona</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Ricerca di un account Quillhaven…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>Nessun account Quillhaven usa %1. Vuoi aggiungerlo come persona su questo dispositivo?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>I viaggi, le liste di attività, i budget e le note mostrati in questo spazio sono condivisi con lo spazio.</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONE</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · proprietario</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>Rimuovi da %1</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · ha rifiutato</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · in attesa di accettare</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Annulla invito</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>CODICE DI SICUREZZA</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>Confrontalo con le persone con cui condividi: se il codice è lo stesso, nessuno nel mezzo può leggere i tuoi dati.</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>Interrompi condivisione (lascia)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzato adesso</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Pianificatore viaggi</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Comprimi barra laterale</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Espandi barra laterale</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>NAVIGAZIONE</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>SPAZI CONDIVISI</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>Passa alla modalità chiara</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>Passa alla modalità scura</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modalità scura</translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation>Checklist %1</translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation>Questo spazio è ancora vuoto</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>Aggiungi una nota, una checklist, un itinerario o un registro spese per iniziare.</translation>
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
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registro spese</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>Collega una lista, un viaggio, un budget o una nota esistente</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>Registro spese</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>Collega lista di attività…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>Collega viaggio…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>Collega budget…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>Collega nota…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>Aggiungi spesa…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>Condividi questo spazio</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ Blocco</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ Aggiungi blocco</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nessun membro aggiunto</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Aggiungi membri</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocchi</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>ancora niente di aggiunto</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Attività aperte</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>ancora nessuna checklist</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Spesa del gruppo</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>ancora nessun registro spese</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>Tieni premuto per riordinare</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifica spazio</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gestisci membri</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archivia spazio</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n completata</numerusform>
            <numerusform>%n completate</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 spesa</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n spesa</numerusform>
            <numerusform>%n spese</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>Scorri lo spazio</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>Trascina o premi Alt+↑/↓ per riordinare</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>Mostra “%1” come blocco in uno spazio.</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>“%1” è in 1 spazio. Scollegarlo rimuove solo il blocco.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>“%1” è in %n spazio. Scollegarlo rimuove solo il blocco.</numerusform>
            <numerusform>“%1” è in %n spazi. Scollegarlo rimuove solo il blocco.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>Non ci sono ancora spazi. Creane uno nella pagina Spazi.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>Scollega da %1</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Aggiungi a %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>“%1” scollegato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 attività aperta</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n attività aperta</numerusform>
            <numerusform>%n attività aperte</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 blocco</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Ancora nessun blocco</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>Nessuna spesa</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>Nessun membro</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifica spazio</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gestisci membri</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archivia spazio</translation>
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
        <translation>Spazio senza titolo</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>Viaggio in Giappone 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>Tokyo, Kyoto e foglie di fine autunno</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>Panoramica del viaggio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Obiettivi:&lt;/b&gt; i templi di Kyoto, una notte a Shinjuku, un vero onsen e tutto il ramen che riusciamo a mangiare.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Via per quasi due settimane a novembre&lt;/li&gt;&lt;li&gt;Budget: una cifra concordata a persona&lt;/li&gt;&lt;li&gt;A Kyoto le foglie autunnali sono al massimo nell&apos;ultima settimana di novembre&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Conserva le ricevute di tutto ciò che è condiviso. &lt;i&gt;Aggiungilo alle spese il giorno stesso.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>Prima di partire</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>Idee da infilare</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Gita di un giorno a Nara per il parco dei cervi&lt;/li&gt;&lt;li&gt;Cena in un izakaya a Golden Gai&lt;/li&gt;&lt;li&gt;Shopping di ceramiche a Kappabashi&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>Prenotare il JR Pass</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>Preparare vestiti a strati</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>Prenotare l&apos;orario per teamLab</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>Confermare l&apos;orario di check-in dell&apos;hotel</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>Scaricare Suica sul telefono</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>Stampare l&apos;assicurazione di viaggio</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>Voli Milano → Tokyo</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>Hotel Gracery Shinjuku</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>Biglietti teamLab Planets</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>Shinkansen Tokyo → Kyoto</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Carte Suica</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>Ichiran Ramen</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>Cena al Sushi Zanmai</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>Snack dal konbini</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>Appartamento 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>Affitto, bollette e un frigo che non resta mai pieno</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>Cose da fare in casa</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>Bollette condivise</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Regole della casa</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;I &lt;b&gt;rifiuti&lt;/b&gt; si portano fuori il martedì sera; silenzio dopo le 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Padrona di casa: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Chiave di riserva: da Luca, il vicino&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>Pagare l&apos;affitto di novembre</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>Chiamare l&apos;idraulico per il lavello della cucina</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>Ricomprare i prodotti per le pulizie</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>Portare fuori la differenziata</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>Rinnovare il contratto internet</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>Affitto di novembre</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>Bolletta della luce</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>Spesa al supermercato</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>Club del libro</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>Letture del mese, snack e una stanza con una luce decente</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>Lista di lettura</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questo mese: &lt;b&gt;Quel che resta del giorno&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara e il Sole&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Prossimo incontro giovedì alle 19:30; porta una domanda per il gruppo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>Preparazione dell&apos;incontro</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>Cassa per i libri</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>Scegliere il libro di dicembre</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>Prenotare la stanza per giovedì</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>Mandare gli inviti</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>Ordinare gli snack</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>Affitto della sala</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>Snack per il club del libro</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>Bollitore nuovo</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” archiviato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ Spazio</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ Nuovo spazio</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Aggiornati di recente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>Più blocchi</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>Più membri</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>Cerca spazi…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>Ancora nessuno spazio</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>Uno spazio raccoglie un viaggio, un appartamento o un club in un unico feed condiviso: note, cose da fare, itinerario e spese insieme.</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>Nuovo spazio</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>Dagli un nome, scegli un&apos;icona e invita le persone.</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>Crea spazio</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>Nome dello spazio</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>Breve descrizione (facoltativa)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ICONA</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>VALUTA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifica spazio</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>Membri dello spazio</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>Cerca e aggiungi persone a questo spazio.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Alloggio</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Trasporti</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Bollette</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>Lista di attività</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>Mantenuta la versione di questo dispositivo</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>Presa la versione dal cloud</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflitti di sincronizzazione</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 elemento è stato modificato su due dispositivi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>Nessun conflitto. Quando due dispositivi modificano lo stesso elemento, vince la modifica più recente e compare qui.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n elemento è stato modificato su due dispositivi</numerusform>
            <numerusform>%n elementi sono stati modificati su due dispositivi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>Sei offline. Le modifiche si sincronizzeranno quando tornerai online.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server di Quillhaven. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>La sessione è scaduta. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>Non consentito (accesso negato). Potresti non avere più accesso a questo elemento.</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>Troppe richieste. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>Il server ha avuto un problema (errore %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>Richiesta non riuscita (errore %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>Impossibile salvare la chiave di sincronizzazione di questo dispositivo. Controlla l&apos;archivio delle credenziali del sistema.</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>Il server non ha creato il gruppo</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>Impossibile salvare la chiave del gruppo su questo dispositivo. Controlla l&apos;archivio delle credenziali del sistema.</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>Questo dispositivo è ancora in attesa di una chiave da un altro dispositivo.</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>Non è stato possibile decrittografare alcune modifiche condivise.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>uno spazio</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>un viaggio</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>una lista di attività</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>un budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>item</source>
        <translation>un elemento</translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation>Accedi per condividere.</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>Questo elemento non può essere modificato da qui.</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 è entrato subito: il suo account accetta gli inviti automaticamente.</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>Hai invitato %1. Lo vedrà quando accetterà.</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>Nessun account Quillhaven usa %1.</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>Accedi per cercare gli account.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Offline · 1 modifica in sospeso</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Non ancora sincronizzato</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzato adesso</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizzato %1 min fa</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizzato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Offline · %n modifica in sospeso</numerusform>
            <numerusform>Offline · %n modifiche in sospeso</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>Cambia il titolo, la scadenza o l&apos;assegnatario.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Titolo dell&apos;attività</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Scadenza (facoltativa)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASSEGNATA A</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>Scaduta · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Scade %1</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>Passa al tema chiaro</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Passa al tema scuro</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 in scadenza</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tutto fatto</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 completate</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membro</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>Archivia lista</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n in scadenza</numerusform>
            <numerusform>%n in scadenza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n attività</numerusform>
            <numerusform>%n attività</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista senza titolo</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” eliminata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>1 attività completata rimossa</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Nessun membro aggiunto</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Aggiungi membri</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>attività</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>ancora nessuna attività</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>scadute o entro 7 giorni</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>%n attività completata rimossa</numerusform>
            <numerusform>%n attività completate rimosse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 di %2 completate</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>In 1 spazio · aggiungi o scollega</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Aggiungi a uno spazio</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>Condividi questa lista</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Aggiungi attività</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>In %n spazio · aggiungi o scollega</numerusform>
            <numerusform>In %n spazi · aggiungi o scollega</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 aperta</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Ancora nessuna attività</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>Aggiungi la prima attività per avviare questa lista.</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Aggiungi attività</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Completate (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Rimuovi completate</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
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
        <translation>+ Nuova lista</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Aggiornate di recente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>Cerca liste…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>Ancora nessuna lista</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>Crea una lista per un viaggio, la casa o qualsiasi cosa condividi.</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” archiviata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>Nuova lista di attività</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Dagli un nome e scegli con chi condividerla.</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>Crea lista</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>Nome della lista (facoltativo)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRI</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>Imposta una scadenza o per chi è.</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Cosa c&apos;è da fare?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Scadenza (facoltativa)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASSEGNATA A</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>Membri della lista</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>Cerca e aggiungi persone a questa lista.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Rinomina lista</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nome della lista</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>Lascia vuoto il nome e la prima attività diventerà il titolo della lista.</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista senza titolo</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>Preparativi per Lisbona</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Rinnovare il passaporto</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>Prenotare i voli</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>Prenotare l&apos;appartamento</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>Fare l&apos;assicurazione di viaggio</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>Cambiare un po&apos; di contanti</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>Organizzare la gita a Sintra</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>Mettere in valigia caricabatterie e adattatori</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>Condividere l&apos;itinerario con tutti</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>Faccende di casa</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>Pagare la bolletta della luce</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>Portare fuori la differenziata</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>Decalcificare il bollitore</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>Annaffiare le piante</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>Finire il capitolo 12</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>Scegliere il libro del mese prossimo</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>Portare gli snack all&apos;incontro</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” rimossa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Aggiungi attività</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Questo viaggio è archiviato o è stato eliminato. Ripristinalo da Impostazioni → Archivio.</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>Inizia un nuovo itinerario</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>Ancora niente in programma per questo giorno: usa “Aggiungi attività” per pianificarlo.</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Elimina attività</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viaggio senza titolo</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In programma</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viaggio passato</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>Ancora niente in programma per questo giorno</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>Aggiungi un volo, un hotel, un pasto o qualcosa da fare.</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ Aggiungi la prima attività</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>In 1 spazio · aggiungi o scollega</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Aggiungi a uno spazio</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>Condividi questo viaggio</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Aggiungi attività</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAGGIATORI</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>Nessun viaggiatore aggiunto</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Viaggiatori</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>Aggiungi viaggiatori</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>tutti pianificati</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>condividono il viaggio</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ Giorno</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− Giorno</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Modifica viaggio</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Spazi (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Aggiungi a uno spazio…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Aggiungi un giorno</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>Rimuovi l&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archivia viaggio</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n attività</numerusform>
            <numerusform>%n attività</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>In %n spazio · aggiungi o scollega</numerusform>
            <numerusform>In %n spazi · aggiungi o scollega</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n pianificato</numerusform>
            <numerusform>%n pianificati</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>in 1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>in %n giorno</numerusform>
            <numerusform>in %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>Scorri il viaggio</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viaggio senza titolo</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>Portogallo %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>Lisbona e Porto</translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation>LHR → LIS · TAP TP1351</translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation>Londra Heathrow → Lisbona Humberto Delgado</translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation>Posti 14A–14D. Due bagagli da stiva inclusi; il check-in online apre 36 h prima.</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>Casa do Largo</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>Check-in · 3 notti</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>Cassetta delle chiavi vicino alla porta blu; il codice arriva la mattina dell&apos;arrivo.</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>Cena alla Taberna da Rua</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>Alfama</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>Tavolo per quattro prenotato a nome di Ana. Meglio pagare in contanti.</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>Torre di Belém</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>Lungofiume di Belém</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>Ingresso a orario; arriva 15 minuti prima con un documento.</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>Pastéis de nata a Belém</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>Rua de Belém</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>La coda scorre veloce; prendine una dozzina per dopo.</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>Giro sul tram 28</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>Da Martim Moniz</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>Sali al capolinea per trovare posto a sedere. Vale il biglietto giornaliero.</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>Alfa Pendular per Porto</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>Lisboa Santa Apolónia → Porto Campanhã</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>Carrozza 4, posti 21–24. Circa tre ore.</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>Ribeira Guesthouse</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>Check-in · 4 notti</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>Si possono lasciare i bagagli dalle 10:00.</translation>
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
        <translation>Il voucher vale come sconto su un libro.</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>Visita alle cantine del Porto</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>Vila Nova de Gaia</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>Attraversa a piedi il livello superiore del ponte Dom Luís I.</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>Weekend a Barcellona</translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation>Barcellona</translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation>LGW → BCN · Vueling VY7823</translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation>Londra Gatwick → Barcellona El Prat</translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation>Solo bagaglio a mano. Aerobús per il centro ogni 10 minuti.</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>Hotel Casa Gòtica</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>Check-in · 2 notti</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>Check-in in tarda serata confermato via e-mail.</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>Salita al Montjuïc</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>Da Plaça d&apos;Espanya</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>Porta dell&apos;acqua; la funivia per scendere accetta le carte.</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>Tapas a El Born</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>Carrer de Montcada</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>Niente prenotazioni; metti il nome in lista presto.</translation>
    </message>
    <message>
        <source>Copenhagen</source>
        <translation>Copenaghen</translation>
    </message>
    <message>
        <source>LHR → CPH · SAS SK502</source>
        <translation>LHR → CPH · SAS SK502</translation>
    </message>
    <message>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation>Londra Heathrow → Copenaghen Kastrup</translation>
    </message>
    <message>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation>Metro M2 dall&apos;aeroporto a Kongens Nytorv in 15 minuti.</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>Giro dei canali da Nyhavn</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>Molo di Nyhavn</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>Barche scoperte; porta una giacca.</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viaggio passato</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 attività pianificata</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 viaggiatore</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Modifica viaggio</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Condividi con altre persone…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archivia viaggio</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n attività pianificata</numerusform>
            <numerusform>%n attività pianificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n viaggiatore</numerusform>
            <numerusform>%n viaggiatori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>Rimuovere il giorno %1?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>L&apos;attività pianificata per quel giorno verrà eliminata.</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>Rimuovi giorno</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ Viaggio</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ Nuovo viaggio</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Aggiornati di recente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nome (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>Durata del viaggio</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>Cerca viaggi…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Ancora nessun viaggio</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>Pianifica un weekend fuori porta o un lungo viaggio, giorno per giorno.</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>L&apos;attività pianificata per quel giorno verrà eliminata.</numerusform>
            <numerusform>Le %n attività pianificate per quel giorno verranno eliminate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>Modifica viaggio</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>Nuovo viaggio</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>Imposta i luoghi, le date e chi viene.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>Crea viaggio</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>Nome del viaggio (facoltativo)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>Lascia vuoto il nome e la destinazione diventerà il titolo del viaggio.</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>Destinazione (ad es. Lisbona)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La data di fine è prima della data di inizio.</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAGGIATORI</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>Viaggiatori</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>Cerca e aggiungi persone a questo viaggio.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Impossibile annullare: l&apos;elemento è cambiato</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” archiviato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” rimossa</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>Viaggio passato</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>Ancora nessuna attività pianificata</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>Prossima · Giorno %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>Tra %n giorno</numerusform>
            <numerusform>Tra %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>Tra %n settimana</numerusform>
            <numerusform>Tra %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>Tra %n mese</numerusform>
            <numerusform>Tra %n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>%1 di 1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%1 di %n giorno</numerusform>
            <numerusform>%1 di %n giorni</numerusform>
        </translation>
    </message>
</context>
</TS>
