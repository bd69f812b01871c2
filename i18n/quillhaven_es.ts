<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Alojamiento</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Día %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Editar actividad</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>Añadir actividad</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>Ponle nombre, elige un día y añade los datos de la reserva.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>¿Qué vas a hacer?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>Dónde · breve descripción (opcional)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>DÍA Y HORA</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>Código de reserva (opcional)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTAS</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>Algo que quieras recordar (opcional)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Desplazar las notas</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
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
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar gasto</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>Guardar gasto</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>¿En qué fue?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Tipo de cambio</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagado por</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Varias personas</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagado por %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Los pagos suman el total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Los pagos deben sumar %1; ahora suman %2.</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Partes</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>Importe para %1</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>Falta asignar %1</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>%1 por encima del total</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>Elige al menos una persona</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>Desplazar el gasto</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Importe pagado por %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Repartir con %1</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>Desplazar las opciones</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>Poner fecha</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>Borrar fecha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>Borrar fecha: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>La base de datos no está disponible.</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>No se pudo hacer antes una copia de seguridad de tus datos actuales, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>La base de datos está ocupada. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>No se pudo restaurar (%1). Tus datos no se cambiaron.</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>Desplazar el diálogo</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>¿Eliminar para siempre?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>“%1” se eliminará definitivamente. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Eliminar para siempre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>Volver a Ajustes</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nada archivado</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>Aquí aparecen los espacios, viajes, presupuestos, listas y notas que archives.</translation>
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
        <translation>Eliminar %1 para siempre</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>Se eliminará automáticamente hoy</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>Se eliminará automáticamente en 1 día</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>Los elementos archivados se ocultan en todas partes. Se eliminan definitivamente al cabo de %n día.</numerusform>
            <numerusform>Los elementos archivados se ocultan en todas partes. Se eliminan definitivamente al cabo de %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>Se eliminará automáticamente en %n día</numerusform>
            <numerusform>Se eliminará automáticamente en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>Desplazar el archivo</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pago: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation>Este dispositivo no tiene hardware de Windows Hello.</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>Configura Windows Hello en la Configuración de Windows para usarlo aquí.</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>Una directiva de este dispositivo desactiva Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>Windows Hello está ocupado. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Demasiados intentos de Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>Se canceló Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>Windows Hello no pudo verificarte.</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>Falló la verificación biométrica.</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>Ponle un nombre.</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Nueva lista de verificación</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>Nuevo itinerario</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>Ponle nombre al viaje y elige las fechas.</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>Nuevo libro de gastos</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>Ponle nombre al libro de gastos y elige cómo se saldan las deudas.</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>Presupuesto vinculado</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nuevo bloque</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloque</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>¿Adónde? (opcional)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>Inicio (opcional)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>Fin (opcional)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La fecha de fin es anterior a la de inicio.</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar deudas</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>Salda cuentas con el menor número de pagos entre los miembros.</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>Después, añade el primer gasto</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>Título del bloque %1</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>Desvincular del espacio</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>este bloque</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>Se quitó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>El viaje en sí sigue en el Planificador de viajes.</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>La lista en sí sigue en Listas de tareas.</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>El presupuesto en sí sigue en la página Presupuesto.</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>La nota en sí sigue en Notas.</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>“%1” se quitará de este espacio.</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>¿Desvincular del espacio?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>Nota archivada</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Esta nota está archivada o se eliminó. Restáurala desde Ajustes → Archivo.</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>“%1” está archivado o se eliminó. Restáuralo desde Ajustes → Archivo.</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>“%1” aún no ha llegado a este dispositivo.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Alt+Flecha arriba y Alt+Flecha abajo mueven el bloque</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificador de viajes</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation>saldado</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>te deben %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>debes %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>le deben %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>debe %1</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pago: %1 → %2</translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation>DEUDA SIMPLIFICADA</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 le paga a %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Todas las cuentas saldadas 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Activa “Simplificar deudas” para ver el menor número de pagos que saldan todos los saldos.</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>Registra el menor número de pagos que saldan todos los saldos.</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>Desplazar los saldos</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>Tú pagas a %1</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 te paga</translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation>Desvincular del espacio</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>Abrir presupuesto</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Este presupuesto está archivado o se eliminó. Restáuralo desde Ajustes → Archivo.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 pagado</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence pronto</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nada pendiente</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 movimiento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>Desglose de gastos</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Por categoría</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>Por persona</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>La parte de cada persona en el gasto; “pagado” es lo que aportó.</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>Gasto total por categoría. Los pagos para saldar cuentas no se cuentan.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagó %1</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>Parte %1 · pagó %2 · %3 del total</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · %2 de %3 en total</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>Añade un gasto para ver adónde va el dinero.</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pago: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ayer, %1</translation>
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
        <translation>Pagado por %1 · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagado por %1</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>Sin pagador</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>sin repartir</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>repartido por %</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>repartido por partes</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>repartido por precio</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>saldado</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>vencido · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>vence %1</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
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
        <translation>%1 cada uno</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>repartido entre %n</numerusform>
            <numerusform>repartido entre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Cada %n semana</numerusform>
            <numerusform>Cada %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Cada %n mes</numerusform>
            <numerusform>Cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Cada %n año</numerusform>
            <numerusform>Cada %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>Pagado por ti</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pagado por ti · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>“%1” marcado como pagado</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>“%1” marcado como no pagado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar gasto</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>Marcar como no pagado</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marcar como pagado</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>Dejar de repetir</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Eliminar gasto</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>Archivar presupuesto</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 movimiento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 miembro</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n miembro</numerusform>
            <numerusform>%n miembros</numerusform>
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
        <translation>Presupuesto sin título</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>No se pudo guardar: el elemento cambió</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>¿Borrar liquidaciones?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar deudas</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>Menos pagos, mismos saldos.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>Simplificar deudas compensa lo que pagó cada uno con lo que debe cada uno y calcula el menor número de pagos para saldar las cuentas de todo el grupo. En lugar de que todos se devuelvan dinero entre sí, normalmente basta con una o dos transferencias.</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>Activarlo solo cambia lo que muestra “Ver saldos”. No se mueve dinero hasta que confirmes allí “Simplificar deudas y saldar cuentas”.</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>Liquidaciones</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>Liquidaciones (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Próximos</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Aún no hay gastos</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>Registra el primer gasto para empezar a llevar la cuenta de quién pagó y quién debe.</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ Añadir gasto</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>Borrar liquidaciones</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aún no hay miembros</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Añadir miembros</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Debes</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>por saldar</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>nada que pagar</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Te deben</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>por recibir</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>no te deben nada</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Gastos totales</translation>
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
        <translation>Saldar cuentas</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espacios (en %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Añadir a un espacio…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>Copiar resumen de saldos</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>Resumen copiado: pégalo en cualquier chat.</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>No se pudo copiar el resumen.</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>Exportar gastos como CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>No se pudo escribir el archivo CSV.</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>Se quita el pago registrado, así que los saldos vuelven a lo que aún se debe.</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>Se quita el pago registrado, así que los saldos vuelven a lo que aún se debe.</numerusform>
            <numerusform>Se quitan los %n pagos registrados, así que los saldos vuelven a lo que aún se debe.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 movimiento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>Desplazar el presupuesto</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>Presupuesto sin título</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Miembro %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 debe %2</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  A %1 le deben %2</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 tiene las cuentas saldadas</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>Todas las cuentas están saldadas.</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>Para saldar cuentas:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 le paga %3 a %2</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Compartido desde Quillhaven</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>Gasto total: %1 (1 gasto)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>Gasto total: %1 (%n gasto)</numerusform>
            <numerusform>Gasto total: %1 (%n gastos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>por porcentaje</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>por partes</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>por importes exactos</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>a partes iguales</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>saldado</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>te deben %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>debes %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>le deben %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>debe %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>Se quitó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>Se archivó “%1”</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>Pago registrado por %1</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>Añadido por %1: “%2”</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>pagado por %1</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>Aún no se ha añadido nada.</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>Aún no has añadido nada aquí.</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>Nadie más ha añadido nada aquí todavía.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>Historial del presupuesto</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>Historial · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>Todo lo añadido en todos los presupuestos.</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>Todo lo añadido a este presupuesto.</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>Eliminar este movimiento (puedes deshacerlo)</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>Se eliminó “%1”</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>Movimiento eliminado</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>Por mí</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>Por otros</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Ponle nombre y elige con quién lo compartes.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Crear presupuesto</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>Nombre del presupuesto (opcional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>MONEDA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>Miembros del presupuesto</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>Busca personas y añádelas a este presupuesto.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>%1 aún tiene un saldo pendiente aquí. Seguirá en los saldos y en Saldar cuentas hasta que se salde.</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>Renombrar presupuesto</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>Nombre del presupuesto</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>Si dejas el nombre vacío, el primer gasto será el título del presupuesto.</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ Presupuesto</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ Nuevo presupuesto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Actualizados recientemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nombre (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence pronto</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>Buscar presupuestos…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>Aún no hay presupuestos</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>Lleva la cuenta de los gastos de un viaje, de tu casa o de cualquier otra cosa que compartas.</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>Saldos en todos los presupuestos</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>Toca una persona para ver el desglose</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>en 1 presupuesto</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>Saldo en todos los presupuestos: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>No forma parte de ningún presupuesto.</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>Saldos del grupo</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>Quién debe a quién, con el menor número de pagos.</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>Quién debe a quién en este presupuesto.</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>Simplificar deudas y saldar cuentas</translation>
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
        <translation>Precio</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>Este gasto ya no existe; tus cambios no se guardaron</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar gasto</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>Elige quién pagó y entre quiénes se reparte.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>mes</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>¿En qué fue?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Tipo de cambio</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>PAGADO EL</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>VENCE (OPCIONAL)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>SE REPITE</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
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
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>Hasta (opcional)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervalo de repetición</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>PAGADO POR</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Varias personas</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Pagado por %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Los pagos suman el total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Los pagos deben sumar %1; ahora suman %2.</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>REPARTIR ENTRE</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>Repartir por igual</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>Repartir de forma desigual</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>Sin repartir: %1 corre a cargo de quien pagó</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n persona · %1 cada una</numerusform>
            <numerusform>%n personas · %1 cada una</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>Parte de %1</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>Los porcentajes suman 100 %.</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>Los porcentajes deben sumar 100 %; ahora suman %1 %.</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>Total de partes: %1; cada persona paga su parte del total.</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>Los precios suman el total.</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>Los precios deben sumar %1; ahora suman %2.</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>Elige al menos una persona entre quienes repartir.</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagado por</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>Repartido entre</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Pagado el</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Saldado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>Detalles del gasto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>Añade a otra persona a este presupuesto antes de saldar cuentas.</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>Elige la persona con la que saldas cuentas.</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>A %1 le deben %2 en este presupuesto.</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>%1 debe %2 en este presupuesto.</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%1 ya tiene las cuentas saldadas en %2.</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>Le pagas %2 a %1.</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 te paga %2.</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>Es más de lo pendiente (%1); el saldo se invertiría.</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Pago: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Saldar cuentas</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>Registra un pago entre tú y otra persona.</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registrar pago</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>Elegir persona</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>en %n presupuesto</numerusform>
            <numerusform>en %n presupuestos</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Importe pagado por %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Repartir con %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>Eliminar este movimiento: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>No se pudo guardar este gasto.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>%1 aún tiene saldos pendientes aquí. Seguirá en los saldos y en Saldar cuentas hasta que se salden.</numerusform>
            <numerusform>%1 aún tienen saldos pendientes aquí. Seguirán en los saldos y en Saldar cuentas hasta que se salden.</numerusform>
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
        <translation>Desplazar el historial</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>Desplazar los presupuestos</translation>
    </message>
</context>
<context>
    <name>ChecklistBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>Se eliminó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 hechas</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>Añadir tarea…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fecha de vencimiento (opcional)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>Asignar la tarea a</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Completadas (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>Quillhaven se cerró inesperadamente</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>Lo sentimos.</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Crear paquete de soporte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>Un paquete de soporte contiene el registro de la app (sin contraseñas, tokens, direcciones de correo ni PIN), el informe del fallo, la información de versión y tus ajustes sin el PIN. No se envía nada automáticamente.</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>Guardado en %1: adjunta esta carpeta cuando contactes con el soporte.</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>No se pudo crear el paquete de soporte.</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>Tipos de cambio del %1</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>Cifras clave</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>Viaje, tareas, gastos y saldo de un vistazo</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>Próximo viaje</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>Tu próximo viaje y el progreso del itinerario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>Gastos saldados frente al total</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>Las próximas tareas pendientes</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>Cambios recientes</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>Lo último en tus espacios</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>Tus espacios</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>Accesos directos a cada espacio</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>Cambios recientes</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Abrir espacios</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 bloque · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>Aún no hay actividad: crea un espacio para empezar.</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloque · %1</numerusform>
            <numerusform>%n bloques · %1</numerusform>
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
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Aún no hay gastos</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>Ver presupuesto</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>Último: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Aún no hay gastos</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>registrado en 1 gasto</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>registrado en %n gasto</numerusform>
            <numerusform>registrado en %n gastos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>Las flechas mueven la tarjeta</translation>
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
        <translation>Personalizar panel</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>Muestra u oculta tarjetas y arrastra un asa para reordenarlas.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>Arrastra un asa para mover una tarjeta</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>Edita para reordenar las tarjetas o elegir cuáles aparecen</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>Editar panel</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>No se muestra ninguna tarjeta. Usa Editar panel → Personalizar para añadir alguna.</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>Tus espacios</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Abrir espacios</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espacio</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espacio</numerusform>
            <numerusform>%n espacios</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloque</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 miembro</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n miembro</numerusform>
            <numerusform>%n miembros</numerusform>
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
        <translation>Próximo viaje</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aún no hay viajes</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tareas pendientes</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gasto del grupo</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 gasto</translation>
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
        <translation>Saldo del espacio</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>te deben</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>debes</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>todo saldado</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n completada</numerusform>
            <numerusform>%n completadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n gasto</numerusform>
            <numerusform>%n gastos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>En todos tus espacios</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>Ver tareas</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Vencida · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Vence %1</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>Todas las tareas de esta lista están hechas. ¡Buen trabajo! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>No queda nada por hacer. ¡Buen trabajo! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Próximo viaje</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aún no hay viajes</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>Abrir viaje</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>Planificar viaje</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>Itinerario planificado</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>Planificar un viaje</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>Crear un presupuesto</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>Nueva lista de tareas</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Escribir una nota</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Te damos la bienvenida a Quillhaven</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>Reparte gastos, planifica viajes y comparte listas de tareas con las personas que te acompañan en la vida. Empieza con un espacio y luego añade lo que necesites.</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>Crear tu primer espacio</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>O ve directamente a</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Eliminar cuenta…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>¿Eliminar tu cuenta definitivamente?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>Tu cuenta, sus dispositivos, tus membresías de grupos y los datos cifrados de los grupos a los que no pertenece nadie más se eliminan del servidor. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Eliminar para siempre</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>Esto elimina definitivamente tu cuenta de Quillhaven y sus datos en el servidor. Los elementos que compartiste se quedan con las personas que aún forman parte de ellos.</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>Conservar mis datos en este dispositivo</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>Se quedan aquí y puedes usarlos como invitado</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>También se borran y la app se reinicia</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>Escribe %1 para confirmar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>No se pudo guardar: el elemento cambió</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>Se eliminó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ Añadir gasto</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gasto del grupo</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Tu saldo</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>te deben</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>debes</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>todo saldado</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>Saldos y saldar cuentas</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplificar deudas</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Saldar cuentas</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>Los saldos y el menor número de pagos para saldarlos.</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>Lo que cada uno debe o le deben.</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>Registrar mis pagos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostrar los %1</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 transacción</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n transacción</numerusform>
            <numerusform>%n transacciones</numerusform>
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
        <translation>Pagado por %1 · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>Tu parte: %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Editar gasto</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>Eliminar pago</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Eliminar gasto</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Pagado por ti · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>¿Borrar todo y restablecer?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>Quillhaven no puede recuperar el PIN olvidado de un invitado. Al restablecer se borran TODOS los espacios, presupuestos, viajes, listas, notas y personas de este dispositivo y se quitan el PIN y el bloqueo de la app, sin posibilidad de deshacerlo. Si puedes desbloquear la app de otra forma, exporta antes una copia de seguridad.</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>Borrar y restablecer</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>No se pudo restablecer; no se cambió nada.</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>Elige un PIN nuevo</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>¿Olvidaste tu PIN?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>Escribe un PIN nuevo de 4 dígitos</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Vuelve a escribir el PIN para confirmarlo</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>Confirma que eres tú para elegir un PIN nuevo</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>En este dispositivo no hay forma de recuperar un PIN</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>Restablecer la app…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>Usas Quillhaven como invitado, así que nada puede demostrar que los datos son tuyos. La única forma de volver a entrar es restablecer la app. Esto BORRA todos los datos guardados en este dispositivo y desactiva el bloqueo de la app.</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>Las cuentas con sesión iniciada pueden recuperar sus datos volviendo a iniciar sesión.</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>Escribe la contraseña de %1 para elegir un PIN nuevo.</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>Contraseña de la cuenta</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>¿Te registraste con Google, Microsoft o Apple? Verifícalo con esa cuenta:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>Continuar con %1</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Los PIN no coinciden; empieza de nuevo</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>Quitar uno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>Más opciones para %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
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
        <translation>Icono %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>¿Reemplazar tus datos?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>Todo lo que hay en este dispositivo (espacios, presupuestos, viajes, listas, notas y personas) se reemplazará por el contenido de esta copia de seguridad. Antes se guarda una copia de seguridad de tus datos actuales en Documentos.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>Copia de seguridad restaurada. Tus datos anteriores se guardaron en %1</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Elige una copia de seguridad de Quillhaven</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Copia de seguridad de Quillhaven (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Se exportó %1</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>Tu PIN, el bloqueo de la app y el inicio de sesión no forman parte de la copia de seguridad y se quedan como están.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>Sigues con la sesión iniciada: los elementos de tu cuenta vuelven con la próxima sincronización, junto a los restaurados.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Restaurando tu copia de seguridad…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>Si usaste una cuenta en este dispositivo, sus elementos se quedan en la cuenta y vuelven cuando inicies sesión de nuevo, junto a los restaurados.</translation>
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
        <translation>Subir una carpeta</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>No hay nada que elegir en esta carpeta.</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>Desplazar los archivos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>Archivos mostrados</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>1 solicitud para unirse</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>Elementos que otras personas compartieron contigo</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>No hay solicitudes pendientes.</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 quiere compartir contigo %2.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>Al aceptar, el elemento se añade a tus páginas. Puedes cambiarlo en Ajustes → Privacidad → Unirse a grupos.</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>%n solicitud para unirse</numerusform>
            <numerusform>%n solicitudes para unirse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO: nombre de la empresa o del desarrollador]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO: correo electrónico de soporte]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO: fecha de entrada en vigor]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO: legislación aplicable y jurisdicción]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO: URL pública de delete-account.html]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Quiénes somos</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>Quillhaven lo ofrece %1. Puedes contactarnos en %2. Esta política explica qué hace la app con tu información. Se aplica desde el %3.</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>Datos guardados en tu dispositivo</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>Tus espacios, gastos, presupuestos, viajes, listas de tareas, notas y personas están en una base de datos de tu dispositivo. Sin una cuenta, nada sale de él. Tu PIN solo se guarda como hash con sal. El desbloqueo biométrico lo gestiona el sistema operativo; Quillhaven nunca recibe datos de huellas ni del rostro.</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>Cuenta y sincronización opcionales</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>Con una cuenta, tu dirección de correo electrónico, tu nombre y tu color se guardan en el servidor de Quillhaven (PocketBase) junto con las claves públicas de tus dispositivos y tus grupos. Los espacios, presupuestos, viajes, listas y notas se cifran de extremo a extremo en tu dispositivo con una clave de grupo antes de subirse, así que el servidor solo guarda datos que no puede leer. Las personas con las que compartes un elemento pueden leerlo. Iniciar sesión con Google, Microsoft o Apple solo comparte el nombre y la dirección de correo electrónico que devuelve el proveedor.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>Desactivadas de forma predeterminada. Cuando “Compartir estadísticas de uso anónimas” está activado, se envían contadores generales, como los inicios de la app y qué página se abrió, junto con la versión de la app y la plataforma, sin tu cuenta, tu contenido ni ningún identificador. Puedes desactivarlo en cualquier momento.</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>Diagnóstico y soporte</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>Los registros y los informes de fallos se quedan en tu dispositivo, sin contraseñas, tokens, claves, direcciones de correo electrónico ni PIN. Solo salen de él dentro de un paquete de soporte que envías tú mismo.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Tipos de cambio</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>Para convertir monedas, la app puede pedir tipos de cambio públicos a un proveedor. Estas solicitudes no llevan datos personales más allá de lo que revela cualquier solicitud por internet, como tu dirección IP.</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>Tus opciones y derechos</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>Puedes exportarlo todo (Ajustes → Datos), restaurarlo, eliminarlo de este dispositivo (Ajustes → Datos → Restablecer) y eliminar tu cuenta con sus datos del servidor (Ajustes → Legal → Eliminar cuenta, o en %1). Según dónde vivas, puedes tener otros derechos, como el de acceso, el de rectificación y el de presentar una reclamación ante una autoridad de control. Escríbenos a %2.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservación</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>Los datos de la cuenta se conservan hasta que eliminas la cuenta. Al eliminarla se borran tu perfil, tus dispositivos, tus membresías, tus invitaciones y los registros cifrados de los grupos que no tienen ningún otro miembro.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Menores</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>Quillhaven no está dirigida a menores de 13 años ni de la edad mínima de tu país.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>Podemos actualizar esta política. Cuando lo hagamos, cambiará la fecha de entrada en vigor indicada arriba.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>Al usar Quillhaven, aceptas estas condiciones. La app la ofrece %1, con quien puedes contactar en %2. Estas condiciones se aplican desde el %3.</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>Qué hace la app</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>Quillhaven lleva la cuenta de gastos compartidos, planifica viajes y guarda listas y notas. Los saldos y las liquidaciones son cálculos a partir de lo que introduces; la app no mueve dinero.</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>Tus datos y responsabilidades</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>Eres responsable de la exactitud de lo que introduces, de mantener seguros tu dispositivo y tu PIN, y de tus copias de seguridad (Ajustes → Datos → Exportar). Un invitado que olvida el PIN solo puede volver a entrar restableciendo la app, lo que borra los datos del dispositivo.</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>Cuentas y uso compartido</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>Mantén en secreto tus datos de inicio de sesión. Los elementos que compartes pueden leerlos las personas con las que los compartes. No uses la app de forma ilícita ni para acosar a nadie.</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>Sin garantía</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>La app se ofrece tal cual, sin garantías. En la medida en que lo permita la ley, no se asume ninguna responsabilidad por datos perdidos, cálculos erróneos ni daños indirectos.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Terminación</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>Puedes dejar de usar la app y eliminar tu cuenta en cualquier momento. Las cuentas que abusen del servicio pueden suspenderse.</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>Ley aplicable</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>Estas condiciones se rigen por %1.</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>Podemos actualizar estas condiciones. Si sigues usando la app después de un cambio, aceptas las nuevas condiciones.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>Vincular una lista de tareas</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>Vincular un viaje</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>Vincular un presupuesto</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>Vincular una nota</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>También sigue en su propia página. Desvincúlalo cuando quieras desde el menú ⋯ del bloque.</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>Aún no hay nada que vincular.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>En este espacio</translation>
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
        <translation>Desbloqueo con huella o rostro</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>Demasiados intentos: vuelve a intentarlo en %1</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN incorrecto: inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>El desbloqueo biométrico no está disponible: escribe tu PIN</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>Quillhaven está bloqueado</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>Desbloquear con %1</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>Escribe tu PIN de 4 dígitos para desbloquear</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Esperando a %1…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>Esperando a Windows Hello…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>Esperando la biometría…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Usar Windows Hello</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>¿Olvidaste el PIN?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>La biometría se queda en este dispositivo.</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>El PIN solo se guarda en este dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>Primero escribe tu correo electrónico.</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>Si esa cuenta existe, te llegará un enlace para restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>Viajes a medias. Gastos compartidos.</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>Inicia sesión para sincronizar tus dispositivos y compartir con amigos, o continúa como invitado.</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>El modo invitado guarda tus espacios solo en este dispositivo. Inicia sesión para sincronizar entre tus dispositivos y compartir con otras personas. Puedes iniciar sesión más adelante desde Ajustes.</translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>Contraseña (mín. 8 caracteres)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Espera un momento…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste la contraseña?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Continuar con Microsoft</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Completa el inicio de sesión con Apple…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>Completa el inicio de sesión con %1 en tu navegador y vuelve aquí.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>Continuar como invitado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>En este dispositivo</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>No se pudo restablecer; tus datos no se cambiaron.</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Desbloquear Quillhaven</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificador de viajes</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espacio</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloque</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 miembro</translation>
    </message>
    <message>
        <source>1 list</source>
        <translation>1 lista</translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation>1 nota · solo en este dispositivo</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 viaje</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 actividad</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 presupuesto</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 registrado</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>Apariencia, cuenta, privacidad e información de la app</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>Restaura elementos archivados o elimínalos definitivamente</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Estás al día</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 sin leer</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>Tus espacios de un vistazo</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espacio</numerusform>
            <numerusform>%n espacios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n miembro</numerusform>
            <numerusform>%n miembros</numerusform>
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
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n vence pronto</numerusform>
            <numerusform>%n vencen pronto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n nota · solo en este dispositivo</numerusform>
            <numerusform>%n notas · solo en este dispositivo</numerusform>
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
            <numerusform>%n viaje</numerusform>
            <numerusform>%n viajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n actividad</numerusform>
            <numerusform>%n actividades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n próximo</numerusform>
            <numerusform>%n próximos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n presupuesto</numerusform>
            <numerusform>%n presupuestos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n sin leer</numerusform>
            <numerusform>%n sin leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>Busca miembros para añadir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir a %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>Todos ya están en esta lista.</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>Ningún miembro coincide con “%1”.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar a %1</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 en espera</translation>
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
        <translation>No hay resultados para “%1”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>Escribe algo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Aún no hay nada escrito.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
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
        <translation>No se pudo guardar: el elemento cambió</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>Escribe algo que valga la pena guardar…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Aún sin contenido</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· Mostrar menos</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· Mostrar más</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>Mostrar menos de %1</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mostrar más de %1</translation>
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
        <translation>Espacios (en %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Añadir a un espacio…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>Archivar nota</translation>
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
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>Las notas solo se guardan en este dispositivo.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>Crear nota</translation>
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
        <translation>Desplazar la nota</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>Lista de equipaje para Lisboa</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>Pasaporte y documentos de identidad
Adaptadores de viaje (tipo F)
Protector solar y sombreros
Calzado cómodo para caminar
Copias de las confirmaciones de reserva</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>Normas de la casa</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>Horario de silencio de 22:00 a 7:00.
Quien cocina no lava los platos.
El reciclaje se saca los martes y los viernes.
Avisa a los demás antes de invitar a alguien a pasar la noche.</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>Ideas para un fin de semana largo</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>Una cabaña junto al lago con sauna, un recorrido gastronómico por Oporto o una ruta en bici por la costa. Mira los precios del tren antes de reservar nada.</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>No se pudo abrir la nota: se archivó o se eliminó</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>Se archivó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ Nota</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ Nueva nota</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>Ordenar notas</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>Editadas recientemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nombre (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Buscar notas…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>Apunta una idea, una lista o algo que valga la pena recordar.</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Desplazar las notas</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>No hay notificaciones sin leer</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 notificación sin leer</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n notificación sin leer</numerusform>
            <numerusform>%n notificaciones sin leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>Sin leer</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>Ahora mismo no hay nada pendiente.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todo como leído</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Estás al día</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>Todo leído</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 sin leer</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n sin leer</numerusform>
            <numerusform>%n sin leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Te damos la bienvenida a Quillhaven</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>Reparte gastos, planifica viajes y lleva listas de tareas con las personas con las que compartes la vida. Un vistazo rápido lleva menos de un minuto.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>Un espacio es un lugar compartido para un hogar, un viaje o un grupo. Añade gastos, listas y notas como bloques.</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>Planifica días, lugares y actividades, y mira lo que está por venir.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>Lleva la cuenta de los gastos y de quién debe a quién. Las facturas que se repiten, como el alquiler, pueden repetirse solas.</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>Listas de verificación que puedes compartir, con fechas de vencimiento y recordatorios.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>Apunta cosas. Las notas también pueden estar dentro de un espacio.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>Aquí aparecen los recordatorios de facturas, tareas y viajes.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>Elige un tema, activa el bloqueo de la app y encuentra los elementos archivados. Nada se quita para siempre: toca Deshacer o restáuralo desde el archivo.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>1 checklist</source>
        <translation>1 lista de verificación</translation>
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
        <translation>Gastos</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 libro de gastos</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 presupuesto</translation>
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
            <numerusform>%n lista de verificación</numerusform>
            <numerusform>%n listas de verificación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation>
            <numerusform>%n itinerario</numerusform>
            <numerusform>%n itinerarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n libro de gastos</numerusform>
            <numerusform>%n libros de gastos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n presupuesto</numerusform>
            <numerusform>%n presupuestos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>Esta página aún no forma parte de esta versión.</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>Pendiente de sincronizar</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>Aún sin sincronizar: se subirá cuando haya conexión</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>PIN: %1 de %n dígito introducido</numerusform>
            <numerusform>PIN: %1 de %n dígitos introducidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>Borrar el último dígito</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>No has iniciado sesión.</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>Se canceló el inicio de sesión.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Escribe tu contraseña.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>No se pudo conectar con el servidor. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>Esa contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>No se pudo verificar la contraseña.</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>Esa es otra cuenta. Inicia sesión con la cuenta que hay en este dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>No se pudo conectar con el servidor. Tu cuenta no se eliminó.</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>No se pudo eliminar la cuenta.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>El archivo es demasiado grande para ser una copia de seguridad de Quillhaven.</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>Esto no es una copia de seguridad de Quillhaven (no es un JSON válido).</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>Esto no es una copia de seguridad de Quillhaven.</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>Esta copia de seguridad no tiene número de versión.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>Esta copia de seguridad se hizo con una versión más reciente de Quillhaven. Actualiza la app para restaurarla.</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>La copia de seguridad no contiene datos.</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>La copia de seguridad está dañada (tabla %1).</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>La copia de seguridad está dañada (tabla %1, id %2).</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>Hace %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>Hace %1 h</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Hace %n día</numerusform>
            <numerusform>Hace %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>Inicia sesión para conservar tus datos</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>El modo invitado solo funciona en este dispositivo. Inicia sesión para sincronizar y compartir.</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 tarea vencida</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n tarea vencida</numerusform>
            <numerusform>%n tareas vencidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>En tus listas de tareas y en las listas de verificación de tus espacios</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>Factura vencida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n factura vencida</numerusform>
            <numerusform>%n facturas vencidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>Venció el %1 · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>Revísalas en Presupuesto</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>Factura que vence pronto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n factura vence pronto</numerusform>
            <numerusform>%n facturas vencen pronto</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>Vence el %1 · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>Próximamente: %1 se renueva el %2</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 añadió “%2”</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n gasto compartido nuevo</numerusform>
            <numerusform>%n gastos compartidos nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>Registrados por otros en los últimos 3 días</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 quiere compartir %2 contigo</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>%n invitación para compartir</numerusform>
            <numerusform>%n invitaciones para compartir</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>Acepta o rechaza en Ajustes</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>Esperando a que %1 acepte</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n invitación sigue pendiente</numerusform>
            <numerusform>%n invitaciones siguen pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>Verán la solicitud la próxima vez que inicien sesión</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 rechazó tu invitación</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>Se rechazó %n invitación</numerusform>
            <numerusform>Se rechazaron %n invitaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>Puedes volver a invitarlos desde el menú de compartir del elemento</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 se unió a %2 que compartes</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>Ábrelo para ver los últimos cambios</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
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
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 cambio pendiente de subir</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>Falló la sincronización.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>Conflictos (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>Elementos cambiados en dos dispositivos; gana el cambio más reciente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) quiere compartir contigo %3.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Cambiar de cuenta</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>Inicia sesión para sincronizar entre tus dispositivos y compartir espacios, viajes, listas, presupuestos y notas.</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>Tus datos se quedan en este dispositivo cuando cierras sesión y se vuelven a sincronizar cuando vuelves a iniciarla.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>Reparto predeterminado</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>Cómo se reparten los gastos nuevos</translation>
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
        <translation>Por precio</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>Cambia el símbolo que se muestra en los importes. Los importes existentes no se convierten.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>Activar %1 para Quillhaven</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>Desactivar %1 para Quillhaven</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>¿Quitar a %1?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>Desaparecerá de todos los selectores. Los gastos, tareas y saldos que ya la mencionan conservan su nombre.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>No verificado: no se cambió nada</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>Sigue el tema del sistema</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>Elegido a mano · toca para seguir al sistema</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>Para botones, selección y enlaces</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>Hace el texto de toda la app más pequeño o más grande</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>Se aplica al instante, sin reiniciar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>Recordarme las tareas y facturas vencidas</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>Recordatorios de facturas</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>Avisarme antes de que venza una factura o se renueve un gasto periódico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 días antes</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 días antes</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>Avisos de gastos</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>Notificarme cuando alguien registre un gasto compartido</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>Novedades del viaje</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>Notificarme cuando cambie el itinerario</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ Añadir persona</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>Todas las personas con las que compartes espacios, presupuestos, viajes y listas.</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (este dispositivo)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>Quitar persona</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>Después podrás añadirla a espacios, presupuestos, viajes y listas.</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>Los cambios se ven en todos los sitios donde aparece esta persona.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>Desactivar el bloqueo de la app</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>Elegir un PIN</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>Escribe tu PIN actual</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>Elige un PIN de 4 dígitos para la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Vuelve a escribir el PIN para confirmarlo</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>PIN incorrecto: inténtalo de nuevo</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Los PIN no coinciden; empieza de nuevo</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>Se pide el PIN al volver a la app</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>Desactivada: la app queda abierta en este dispositivo</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>Primero activa la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>No disponible en este dispositivo</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>Se abre al iniciar; después usa el botón o el PIN</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>Usa %1 en lugar de escribir el PIN</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Bloquear ahora</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>Oculta tus espacios hasta que se escriba el PIN</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>Unirse a grupos</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>Las invitaciones te unen al momento</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>Preguntarme antes; las solicitudes aparecen al iniciar sesión</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Preguntarme antes</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>Aceptar automáticamente</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Compartir estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>Solo contadores generales (inicios de la app, páginas abiertas), sin cuenta ni contenido</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>Desactivado: no se envía nada</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>Versión 1.0 · Creado con Qt %1</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>Reparte gastos, planifica viajes y lleva listas de tareas compartidas en un solo lugar.</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Hacer el recorrido</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>Un breve recorrido por las áreas principales de la app</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>Exporta espacios, presupuestos y viajes como JSON</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Copia de seguridad guardada en %1</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>No se pudo escribir el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>Restaura espacios, viajes, presupuestos, listas y notas archivados, o elimínalos definitivamente</translation>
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
        <translation>Reemplaza tus datos con un archivo de copia de seguridad creado con Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>Restablecer todos los datos</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>Recupera los espacios y listas de ejemplo incluidos</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>Elimina todos los espacios, presupuestos, viajes, listas y notas de este dispositivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Crear paquete de soporte</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>Registros (sin datos secretos), informes de fallos, versiones y ajustes en una carpeta que puedes enviar al soporte</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>Paquete de soporte guardado en %1</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>No se pudo crear el paquete de soporte.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>Qué guarda y comparte Quillhaven</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>Las normas de uso de la app</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>Descargar mis datos</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>Todo lo de este dispositivo y tu perfil de cuenta, como JSON</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>Todo lo de este dispositivo como JSON</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>Tus datos se guardaron en %1</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>Elimina definitivamente tu cuenta y sus datos del servidor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>¿Restablecer los datos de ejemplo?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>¿Restablecer todos los datos?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>Restablecer y reiniciar</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>No se pudo restablecer; tus datos no se cambiaron.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>Se eliminarán todos los espacios, presupuestos, viajes, listas de tareas, notas y miembros de este dispositivo y se reemplazarán por los ejemplos incluidos. Se conservan tus preferencias y el bloqueo de la app.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>Se eliminarán todos los espacios, presupuestos, viajes, listas de tareas, notas y miembros de este dispositivo. Se conservan tus preferencias y el bloqueo de la app.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>Sigues con la sesión iniciada: los elementos de tu cuenta vuelven con la próxima sincronización; los cambios que aún no se subieron se pierden.</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>Consejo: exporta antes una copia de seguridad. Quillhaven se reinicia para terminar de restablecer.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n cambio pendiente de subir</numerusform>
            <numerusform>%n cambios pendientes de subir</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Aún sin sincronizar</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>Sincronizado hace un momento</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>Sincronizado hace 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>Sincronizado hace %n minuto</numerusform>
            <numerusform>Sincronizado hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>Sincronizado hace 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>Sincronizado hace %n hora</numerusform>
            <numerusform>Sincronizado hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>Sincronizado hace 1 día</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>Sincronizado hace %n día</numerusform>
            <numerusform>Sincronizado hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problema de sincronización</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Sin conexión · 1 cambio pendiente</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Sin conexión · %n cambio pendiente</numerusform>
            <numerusform>Sin conexión · %n cambios pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Desplazar los ajustes</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Leer la política de privacidad</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>Leer las condiciones de uso</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar a %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Comprobando la copia de seguridad…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>Guardando una copia de tus datos…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>Reemplazando tus datos…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>Si usaste una cuenta en este dispositivo, sus elementos se quedan en la cuenta y vuelven cuando inicies sesión de nuevo; los cambios que aún no se subieron se pierden.</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>Saldos pendientes</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Te deben</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Debes</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>Cuentas saldadas</translation>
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
        <translation>PAGOS SIMPLIFICADOS</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>Le debes a %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 le debe a %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Todas las cuentas saldadas 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Activa “Simplificar deudas” para ver el menor número de pagos que saldan todos los saldos.</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>Saldar cuentas</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>Registra los pagos de arriba en los que participas, para que tu saldo vuelva a cero.</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>Desplazar la liquidación</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 te debe</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>este espacio</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>este viaje</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>esta lista de tareas</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>este presupuesto</translation>
    </message>
    <message>
        <source>note</source>
        <translation>esta nota</translation>
    </message>
    <message>
        <source>item</source>
        <translation>este elemento</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>Escribe el correo electrónico de la persona que quieres añadir.</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>No se pudo añadir a %1.</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>Se añadió %1 a tus personas de este dispositivo. Ya puedes elegirla en los repartos; invítala cuando tenga una cuenta.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>¿Quitar a %1?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>Dejará de recibir los cambios de %1. Lo que ya tiene se queda en sus dispositivos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>Dejarás de recibir los cambios de los demás. Tu copia se queda en este dispositivo.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Compartir “%1”</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>Se comparte %1 · cifrado de extremo a extremo</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>Solo tú puedes ver %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>Inicia sesión para compartir. El modo invitado guarda todo en este dispositivo.</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>AÑADIR POR CORREO</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nombre@ejemplo.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Buscando una cuenta de Quillhaven…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>Ninguna cuenta de Quillhaven usa %1. ¿Quieres añadirla como persona en este dispositivo?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>Los viajes, listas de tareas, presupuestos y notas que se muestran en este espacio se comparten con él.</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONAS</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · propietario</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>Quitar de %1</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · rechazó</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · pendiente de aceptar</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Cancelar invitación</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>CÓDIGO DE SEGURIDAD</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>Compáralo con las personas con las que compartes: si el código es el mismo, nadie entre medias puede leer tus datos.</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>Dejar de compartir (salir)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado hace un momento</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificador de viajes</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Contraer barra lateral</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Expandir barra lateral</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>NAVEGACIÓN</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>ESPACIOS COMPARTIDOS</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>Cambiar a modo claro</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>Cambiar a modo oscuro</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation>Lista de verificación de %1</translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation>Este espacio aún está vacío</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>Añade una nota, una lista de verificación, un itinerario o un libro de gastos para empezar.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Libro de gastos</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>Vincular una lista, viaje, presupuesto o nota existente</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>Libro de gastos</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>Vincular lista de tareas…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>Vincular viaje…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>Vincular presupuesto…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>Vincular nota…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>Añadir gasto…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>Compartir este espacio</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ Bloque</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ Añadir bloque</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aún no hay miembros</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Añadir miembros</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>aún no hay nada</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tareas pendientes</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>aún sin lista de verificación</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gasto del grupo</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>aún sin libro de gastos</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>Mantén pulsado para reordenar</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espacio</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gestionar miembros</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archivar espacio</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n completada</numerusform>
            <numerusform>%n completadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 gasto</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n gasto</numerusform>
            <numerusform>%n gastos</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>Desplazar el espacio</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>Arrastra o pulsa Alt+↑/↓ para reordenar</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>Muestra “%1” como bloque en un espacio.</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>“%1” está en 1 espacio. Desvincularlo solo quita el bloque.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>“%1” está en %n espacio. Desvincularlo solo quita el bloque.</numerusform>
            <numerusform>“%1” está en %n espacios. Desvincularlo solo quita el bloque.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>Aún no hay espacios. Crea uno en la página Espacios.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>Desvincular de %1</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Añadir a %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>Se desvinculó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 tarea pendiente</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n tarea pendiente</numerusform>
            <numerusform>%n tareas pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloque</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Aún no hay bloques</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>Sin gastos</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>Sin miembros</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espacio</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gestionar miembros</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archivar espacio</translation>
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
        <translation>Espacio sin título</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>Viaje a Japón 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>Tokio, Kioto y hojas de finales de otoño</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>Resumen del viaje</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Objetivos:&lt;/b&gt; templos en Kioto, una noche en Shinjuku, un onsen de verdad y todo el ramen que podamos comer.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Fuera casi dos semanas en noviembre&lt;/li&gt;&lt;li&gt;Presupuesto: una cantidad acordada por persona&lt;/li&gt;&lt;li&gt;En Kioto, las hojas de otoño están en su mejor momento la última semana de noviembre&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Guarda los recibos de todo lo compartido. &lt;i&gt;Añádelo a los gastos el mismo día.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>Antes de irnos</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>Ideas si da tiempo</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Excursión de un día a Nara para ver el parque de los ciervos&lt;/li&gt;&lt;li&gt;Cena en un izakaya de Golden Gai&lt;/li&gt;&lt;li&gt;Compras de cerámica en Kappabashi&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>Reservar el JR Pass</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>Llevar ropa por capas</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>Reservar turno en teamLab</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>Confirmar la hora de entrada del hotel</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>Descargar Suica en el teléfono</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>Imprimir el seguro de viaje</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>Vuelos Milán → Tokio</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>Hotel Gracery Shinjuku</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>Entradas para teamLab Planets</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>Shinkansen Tokio → Kioto</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Tarjetas Suica</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>Ichiran Ramen</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>Cena en Sushi Zanmai</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>Snacks del konbini</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>Apartamento 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>El alquiler, las facturas y la nevera que nunca está llena</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>Tareas de la casa</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>Facturas compartidas</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Normas de la casa</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;La &lt;b&gt;basura&lt;/b&gt; se saca el martes por la noche; silencio a partir de las 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Propietaria: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Llave de repuesto: la tiene Luca, el vecino&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>Pagar el alquiler de noviembre</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>Llamar al fontanero por el fregadero</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>Reponer productos de limpieza</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>Sacar el reciclaje</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>Renovar el contrato de internet</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>Alquiler de noviembre</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>Factura de la luz</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>Compra del súper</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>Club de lectura</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>Lecturas del mes, snacks y una sala con buena luz</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>Lista de lectura</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este mes: &lt;b&gt;Lo que queda del día&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara y el Sol&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Próxima reunión el jueves a las 19:30; trae una pregunta para el grupo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>Preparar la reunión</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>Fondo para libros</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>Elegir el libro de diciembre</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>Reservar la sala para el jueves</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>Enviar invitaciones</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>Pedir snacks</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>Alquiler de la sala</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>Snacks del club de lectura</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>Hervidor nuevo</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>Se archivó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ Espacio</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ Nuevo espacio</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Actualizados recientemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nombre (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>Más bloques</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>Más miembros</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>Buscar espacios…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>Aún no hay espacios</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>Un espacio reúne un viaje, una casa compartida o un club en un solo lugar: notas, tareas, itinerario y gastos juntos.</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>Nuevo espacio</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>Ponle nombre, elige un icono e invita a personas.</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>Crear espacio</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>Nombre del espacio</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>Descripción breve (opcional)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ICONO</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>MONEDA</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Editar espacio</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>Miembros del espacio</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>Busca personas y añádelas a este espacio.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Alojamiento</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>Se conservó la versión de este dispositivo</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>Se usó la versión de la nube</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflictos de sincronización</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 elemento se cambió en dos dispositivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>No hay conflictos. Cuando dos dispositivos cambian el mismo elemento, gana el cambio más reciente y aparece aquí.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n elemento se cambió en dos dispositivos</numerusform>
            <numerusform>%n elementos se cambiaron en dos dispositivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>No has iniciado sesión</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>No tienes conexión. Los cambios se sincronizarán cuando vuelvas a estar en línea.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>No se puede conectar con el servidor de Quillhaven. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>Tu sesión caducó. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>No permitido (prohibido). Puede que ya no tengas acceso a este elemento.</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>Demasiadas solicitudes. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>El servidor tuvo un problema (error %1). Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>La solicitud falló (error %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>No se pudo guardar la clave de sincronización de este dispositivo. Revisa el almacén de credenciales del sistema.</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>El servidor no creó el grupo</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>No se pudo guardar la clave del grupo en este dispositivo. Revisa el almacén de credenciales del sistema.</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>Este dispositivo aún espera una clave de otro dispositivo.</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>No se pudieron descifrar algunos cambios compartidos.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>un viaje</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>una lista de tareas</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>un presupuesto</translation>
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
        <translation>Inicia sesión para compartir.</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>Este elemento no se puede cambiar desde aquí.</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 se unió al momento: su cuenta acepta invitaciones automáticamente.</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>Se invitó a %1. Lo verá cuando acepte.</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>Ninguna cuenta de Quillhaven usa %1.</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>Inicia sesión para buscar cuentas.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Sin conexión · 1 cambio pendiente</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Aún sin sincronizar</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado hace un momento</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizado hace %1 min</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Sin conexión · %n cambio pendiente</numerusform>
            <numerusform>Sin conexión · %n cambios pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>Cambia el título, la fecha de vencimiento o la persona asignada.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Título de la tarea</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fecha de vencimiento (opcional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASIGNADA A</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>Vencida · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Vence %1</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>Cambiar al tema claro</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Cambiar al tema oscuro</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 vence pronto</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Todo hecho</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 hechas</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 miembro</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>Archivar lista</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n vence pronto</numerusform>
            <numerusform>%n vencen pronto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n miembro</numerusform>
            <numerusform>%n miembros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tarea</numerusform>
            <numerusform>%n tareas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista sin título</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>Se eliminó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>Se borró 1 tarea completada</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aún no hay miembros</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Añadir miembros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>tareas</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>aún no hay tareas</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence pronto</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>vencidas o en los próximos 7 días</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>Se borró %n tarea completada</numerusform>
            <numerusform>Se borraron %n tareas completadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 de %2 completadas</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>En 1 espacio · añadir o desvincular</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Añadir a un espacio</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>Compartir esta lista</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Añadir tarea</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>En %n espacio · añadir o desvincular</numerusform>
            <numerusform>En %n espacios · añadir o desvincular</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 pendiente</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Aún no hay tareas</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>Añade la primera tarea para poner en marcha esta lista.</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Añadir tarea</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Completadas (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Borrar completadas</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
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
        <translation>+ Nueva lista</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Actualizadas recientemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nombre (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence pronto</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>Buscar listas…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>Aún no hay listas</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>Crea una lista para un viaje, tu casa o cualquier otra cosa que compartas.</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>Se archivó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>Nueva lista de tareas</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Ponle nombre y elige con quién la compartes.</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>Crear lista</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>Nombre de la lista (opcional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MIEMBROS</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>Pon una fecha de vencimiento o elige para quién es.</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>¿Qué hay que hacer?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fecha de vencimiento (opcional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASIGNADA A</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>Miembros de la lista</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>Busca personas y añádelas a esta lista.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renombrar lista</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>Si dejas el nombre vacío, la primera tarea será el título de la lista.</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>Lista sin título</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>Preparativos del viaje a Lisboa</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renovar el pasaporte</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>Reservar los vuelos</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>Reservar el apartamento</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>Contratar el seguro de viaje</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>Cambiar algo de efectivo</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>Planear la excursión a Sintra</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>Llevar cargadores y adaptadores</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>Compartir el itinerario con todos</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>Tareas domésticas</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>Pagar la factura de la luz</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>Sacar el reciclaje</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>Descalcificar el hervidor</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>Regar las plantas</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>Terminar el capítulo 12</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>Elegir el libro del mes que viene</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>Llevar snacks a la reunión</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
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
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>Se quitó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Añadir actividad</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Este viaje está archivado o se eliminó. Restáuralo desde Ajustes → Archivo.</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>Empezar un itinerario nuevo</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>Aún no hay nada planificado para este día: usa “Añadir actividad” para planificarlo.</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Editar actividad</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Eliminar actividad</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viaje sin título</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viaje pasado</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Sin fechas</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 actividad</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>Aún no hay nada planificado para este día</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>Añade un vuelo, un hotel, una comida o algo que hacer.</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ Añadir la primera actividad</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>En 1 espacio · añadir o desvincular</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Añadir a un espacio</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>Compartir este viaje</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Añadir actividad</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAJEROS</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>Aún no hay viajeros</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Viajeros</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>Añadir viajeros</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>todos los días planificados</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>comparten este viaje</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ Día</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− Día</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar viaje</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espacios (en %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Añadir a un espacio…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Añadir un día</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>Quitar el último día</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archivar viaje</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n actividad</numerusform>
            <numerusform>%n actividades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>En %n espacio · añadir o desvincular</numerusform>
            <numerusform>En %n espacios · añadir o desvincular</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n planificado</numerusform>
            <numerusform>%n planificados</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>en 1 día</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>Desplazar el viaje</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>Viaje sin título</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>Portugal %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>Lisboa y Oporto</translation>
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
        <translation>Asientos 14A–14D. Incluye dos maletas facturadas; el check-in en línea abre 36 h antes.</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>Casa do Largo</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>Entrada · 3 noches</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>Caja de llaves junto a la puerta azul; el código llega la mañana de la llegada.</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>Cena en Taberna da Rua</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>Alfama</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>Mesa para cuatro reservada a nombre de Ana. Mejor pagar en efectivo.</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>Torre de Belém</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>Paseo marítimo de Belém</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>Entrada con horario; llega 15 minutos antes con tu documento de identidad.</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>Pasteles de nata en Belém</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>Rua de Belém</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>La cola avanza rápido; llévate una docena para después.</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>Paseo en el tranvía 28</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>Desde Martim Moniz</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>Sube en la primera parada para conseguir asiento. Sirve el pase de un día.</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>Alfa Pendular a Oporto</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>Lisboa Santa Apolónia → Porto Campanhã</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>Coche 4, asientos 21–24. Unas tres horas.</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>Ribeira Guesthouse</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>Entrada · 4 noches</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>Se puede dejar el equipaje desde las 10:00.</translation>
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
        <translation>El vale se descuenta al comprar un libro.</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>Visita a una bodega de oporto</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>Vila Nova de Gaia</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>Cruza a pie por el tablero superior del puente Don Luis I.</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>Fin de semana en Barcelona</translation>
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
        <translation>Solo equipaje de mano. El Aerobús al centro sale cada 10 minutos.</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>Hotel Casa Gòtica</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>Entrada · 2 noches</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>Llegada tardía confirmada por correo electrónico.</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>Subida a Montjuïc</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>Desde la Plaça d&apos;Espanya</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>Lleva agua; el teleférico de bajada acepta tarjeta.</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>Tapas en El Born</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>Carrer de Montcada</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>No se reserva; apunta tu nombre pronto.</translation>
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
        <translation>Metro M2 del aeropuerto a Kongens Nytorv en 15 minutos.</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>Paseo por los canales desde Nyhavn</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>Muelle de Nyhavn</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>Barcos descubiertos; lleva una chaqueta.</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Viaje pasado</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Sin fechas</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 actividad planificada</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 viajero</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Editar viaje</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Compartir con personas…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archivar viaje</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n actividad planificada</numerusform>
            <numerusform>%n actividades planificadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n viajero</numerusform>
            <numerusform>%n viajeros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>¿Quitar el día %1?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>Se eliminará la actividad planificada para ese día.</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>Quitar día</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ Viaje</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ Nuevo viaje</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Actualizados recientemente</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nombre (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>Duración del viaje</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>Buscar viajes…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aún no hay viajes</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>Planifica una escapada de fin de semana o un viaje largo, día a día.</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>Se eliminará la actividad planificada para ese día.</numerusform>
            <numerusform>Se eliminarán las %n actividades planificadas para ese día.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>Editar viaje</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>Nuevo viaje</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>Elige los lugares, las fechas y quién viene.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>Crear viaje</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>Nombre del viaje (opcional)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>Si dejas el nombre vacío, el destino será el título del viaje.</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>Destino (p. ej., Lisboa)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>FECHAS</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La fecha de fin es anterior a la de inicio.</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VIAJEROS</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>Viajeros del viaje</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>Busca personas y añádelas a este viaje.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>No se pudo deshacer: el elemento cambió</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>Se archivó “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>Se quitó “%1”</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>Viaje pasado</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>Aún no hay actividades planificadas</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>A continuación · Día %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>Dentro de %n día</numerusform>
            <numerusform>Dentro de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>Dentro de %n semana</numerusform>
            <numerusform>Dentro de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>Dentro de %n mes</numerusform>
            <numerusform>Dentro de %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>%1 de 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%1 de %n día</numerusform>
            <numerusform>%1 de %n días</numerusform>
        </translation>
    </message>
</context>
</TS>
