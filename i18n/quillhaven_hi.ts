<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryRow</name>
    <message>
        <source>Paid by %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No payer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split by %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split by price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetListDetail</name>
    <message>
        <source>Untitled budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select person</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistBlock</name>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageBudget</name>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>Move card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys move the card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageStats</name>
    <message>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockScreen</name>
    <message>
        <source>Windows Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face ID / Touch ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint / face unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>अतिथि</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoSearchMatch</name>
    <message>
        <source>Nothing matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checklists</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished">अतिथि</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <source>Untitled space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <source>+ List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>− Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livraria Lello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rua das Carmelitas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voucher counts towards a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copenhagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LHR → CPH · SAS SK502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
