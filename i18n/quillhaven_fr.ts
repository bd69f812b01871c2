<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="25"/>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="26"/>
        <source>Train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="27"/>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="28"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="29"/>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="30"/>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="56"/>
        <source>Day %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="93"/>
        <source>Edit activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="93"/>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="95"/>
        <source>Add activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="94"/>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="95"/>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="105"/>
        <source>What are you doing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="114"/>
        <source>Where · short description (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="118"/>
        <source>DAY &amp; TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="149"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="227"/>
        <source>Booking reference (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="231"/>
        <source>NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/ActivityEditorPopup.qml" line="242"/>
        <source>Anything worth remembering (optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="70"/>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="71"/>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="72"/>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="73"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="74"/>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="332"/>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="354"/>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="332"/>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="354"/>
        <source>Add expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="368"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="401"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="407"/>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheet.qml" line="407"/>
        <source>Save expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetDetails.qml" line="34"/>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetDetails.qml" line="54"/>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetDetails.qml" line="75"/>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetDetails.qml" line="87"/>
        <source>1 %1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetDetails.qml" line="100"/>
        <source>Exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetPayers.qml" line="26"/>
        <source>Paid by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetPayers.qml" line="78"/>
        <source>Multiple people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetPayers.qml" line="140"/>
        <source>Paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetPayers.qml" line="163"/>
        <source>Payments add up to the total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetPayers.qml" line="164"/>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="13"/>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="13"/>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="14"/>
        <source>Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="28"/>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="170"/>
        <source>Amount for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="227"/>
        <source>%1 left to assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="229"/>
        <source>%1 over the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/AddExpenseSheetSplit.qml" line="242"/>
        <source>Select at least one person</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <location filename="../qml/controls/AppDatePicker.qml" line="17"/>
        <source>Set a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppDatePicker.qml" line="89"/>
        <source>Choose date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppDatePicker.qml" line="139"/>
        <source>Clear date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppDatePicker.qml" line="308"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppDatePicker.qml" line="320"/>
        <source>Selected %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="390"/>
        <source>The database is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="395"/>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="400"/>
        <source>The database is busy. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="419"/>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <location filename="../qml/controls/AppPopup.qml" line="17"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppPopup.qml" line="18"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/AppPopup.qml" line="215"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="17"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="18"/>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="19"/>
        <source>Budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="20"/>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="21"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="51"/>
        <source>Delete forever?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="51"/>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="52"/>
        <location filename="../qml/settings/ArchivePage.qml" line="263"/>
        <source>Delete forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="135"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="136"/>
        <source>Back to Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="143"/>
        <source>Archived items are hidden everywhere. They are deleted for good after %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="155"/>
        <source>Nothing archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="156"/>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="254"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="255"/>
        <source>Restore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ArchivePage.qml" line="264"/>
        <source>Delete %1 forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/SettingsTexts.cpp" line="99"/>
        <source>Deleted automatically today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/SettingsTexts.cpp" line="101"/>
        <source>Deleted automatically in 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/SettingsTexts.cpp" line="102"/>
        <source>Deleted automatically in %1 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <location filename="../qml/lists/AssigneeChip.qml" line="15"/>
        <source>Nobody</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <location filename="../src/spaces/BalanceCalculator.cpp" line="202"/>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="74"/>
        <source>This device has no Windows Hello hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="76"/>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="78"/>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="80"/>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="82"/>
        <source>Too many Windows Hello attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="84"/>
        <source>Windows Hello was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="86"/>
        <source>Windows Hello could not verify you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/Biometrics.cpp" line="157"/>
        <source>Biometric verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <location filename="../qml/spaces/BlockHeader.qml" line="18"/>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BlockHeader.qml" line="82"/>
        <source>Block title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BlockHeader.qml" line="130"/>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="12"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="12"/>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="13"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="14"/>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="14"/>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="15"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="16"/>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="16"/>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/BottomNav.qml" line="17"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="61"/>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="65"/>
        <source>are owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="65"/>
        <source>owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="66"/>
        <source>is owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="66"/>
        <source>owes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="81"/>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="156"/>
        <source>SIMPLIFIED DEBT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="195"/>
        <source>%1 pays %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="218"/>
        <source>Everyone is square 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="229"/>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBalancePanel.qml" line="240"/>
        <source>Records the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="14"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="30"/>
        <source>%1 entries · %2 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="33"/>
        <source>Unlink from space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="42"/>
        <source>Open budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="52"/>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="66"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="68"/>
        <source>%1 paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="74"/>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/BudgetBlock.qml" line="77"/>
        <source>nothing due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="51"/>
        <source>Spending breakdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="75"/>
        <source>By category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="81"/>
        <source>By person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="92"/>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="93"/>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="121"/>
        <source>%1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="156"/>
        <source>paid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="216"/>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="220"/>
        <source>%1 · %2 of %3 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetBreakdown.qml" line="233"/>
        <source>Add an expense to see where the money goes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <location filename="../src/budget/BudgetEntryModel.cpp" line="23"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModel.cpp" line="25"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModel.cpp" line="27"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModelBalances.cpp" line="113"/>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModelHistory.cpp" line="26"/>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModelHistory.cpp" line="28"/>
        <source>Yesterday, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetEntryModelHistory.cpp" line="31"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryRow</name>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="35"/>
        <source>Paid by %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="36"/>
        <source>Paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="38"/>
        <source>No payer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="41"/>
        <source>not split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="43"/>
        <source>split by %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="44"/>
        <source>split by shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="45"/>
        <source>split by price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="46"/>
        <source>split %1 ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="49"/>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="52"/>
        <source>overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="54"/>
        <source>due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="89"/>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="176"/>
        <source>Next: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="178"/>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRow.qml" line="204"/>
        <source>%1 each</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="43"/>
        <source>“%1” marked as paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="44"/>
        <source>“%1” marked as unpaid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="44"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="47"/>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="67"/>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="74"/>
        <source>Mark as unpaid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="74"/>
        <source>Mark as paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="81"/>
        <source>Stop repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetEntryRowMenu.qml" line="92"/>
        <source>Delete expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="139"/>
        <source>%1 entries · %2 members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="228"/>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="247"/>
        <source>%1 members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="303"/>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="315"/>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListCard.qml" line="323"/>
        <source>Archive budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetListDetail</name>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="68"/>
        <source>Untitled budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="113"/>
        <source>Couldn&apos;t save — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="120"/>
        <source>Clear settlements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="121"/>
        <source>All %1 recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="123"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="173"/>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="250"/>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="259"/>
        <source>Simplify debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="174"/>
        <source>Fewer payments, same balances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="176"/>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="177"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="184"/>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetail.qml" line="193"/>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="214"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="215"/>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="69"/>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="191"/>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="244"/>
        <source>Settlements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="245"/>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="246"/>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="270"/>
        <source>Settlements (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="324"/>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="397"/>
        <source>No expenses yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="398"/>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="399"/>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="89"/>
        <source>+ Add expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="433"/>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="440"/>
        <source>Clear settlements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailBody.qml" line="504"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="80"/>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="81"/>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="88"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="125"/>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="138"/>
        <source>No members added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="148"/>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="149"/>
        <source>Add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="165"/>
        <source>You owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="167"/>
        <source>to settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="168"/>
        <source>nothing to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="177"/>
        <source>You are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="179"/>
        <source>coming back to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="180"/>
        <source>nothing owed to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="189"/>
        <source>Total expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="214"/>
        <source>Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="215"/>
        <source>View balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="223"/>
        <source>Settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="239"/>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="281"/>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="290"/>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="291"/>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="298"/>
        <source>Copy balance summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="300"/>
        <source>Summary copied — paste it into any chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="301"/>
        <source>Couldn’t copy the summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="306"/>
        <source>Export expenses as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="309"/>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetListDetailHeader.qml" line="310"/>
        <source>Couldn’t write the CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <location filename="../src/budget/BudgetManager.cpp" line="418"/>
        <source>Untitled budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="128"/>
        <source>Member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="132"/>
        <source>Total spent: %1 (%2 expenses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="136"/>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="148"/>
        <source>  %1 owes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="148"/>
        <source>  %1 is owed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="152"/>
        <source>  %1 is settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="158"/>
        <source>Everyone is square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="160"/>
        <source>To settle up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="164"/>
        <source>  %1 pays %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/budget/BudgetManagerShare.cpp" line="172"/>
        <source>Shared from Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="114"/>
        <source>by percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="116"/>
        <source>by shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="118"/>
        <source>by exact amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="119"/>
        <source>equally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="125"/>
        <location filename="../qml/budget/BudgetPagePersonPopup.qml" line="32"/>
        <source>settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="130"/>
        <source>are owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="130"/>
        <source>owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="131"/>
        <source>is owed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="131"/>
        <source>owes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="146"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="169"/>
        <location filename="../qml/budget/BudgetPage.qml" line="192"/>
        <location filename="../qml/budget/BudgetPage.qml" line="208"/>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="193"/>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="193"/>
        <location filename="../qml/budget/BudgetPage.qml" line="209"/>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="286"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="209"/>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="279"/>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="280"/>
        <source>%1 recorded a payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="281"/>
        <source>%1 added “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="290"/>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPage.qml" line="293"/>
        <source>paid by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="18"/>
        <source>Nothing has been added yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="20"/>
        <source>You haven’t added anything here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="21"/>
        <source>No one else has added anything here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="45"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="57"/>
        <source>Budget history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="58"/>
        <source>History · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="69"/>
        <source>Everything added across all budgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="70"/>
        <source>Everything added to this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="202"/>
        <source>Delete this entry — you can undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="274"/>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="275"/>
        <source>Entry deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistory.qml" line="297"/>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistoryFilter.qml" line="27"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistoryFilter.qml" line="34"/>
        <source>By me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageHistoryFilter.qml" line="41"/>
        <source>By others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="63"/>
        <source>New budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="64"/>
        <source>Name it and choose who shares it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="65"/>
        <source>Create budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="78"/>
        <source>Budget name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="86"/>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="104"/>
        <source>CURRENCY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="113"/>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="136"/>
        <source>Budget members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="137"/>
        <source>Search and add people to this budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="138"/>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="179"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="163"/>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="178"/>
        <source>Rename budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="199"/>
        <source>Budget name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageListPopups.qml" line="218"/>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="42"/>
        <source>+ Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="42"/>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="272"/>
        <source>+ New budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="49"/>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="49"/>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="62"/>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="62"/>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="63"/>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="63"/>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="114"/>
        <source>Search budgets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="270"/>
        <source>No budgets yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPageOverview.qml" line="271"/>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePeopleCard.qml" line="27"/>
        <source>Balances across budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePeopleCard.qml" line="40"/>
        <source>Tap a person for the breakdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePeopleCard.qml" line="65"/>
        <source>in 1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePeopleCard.qml" line="66"/>
        <source>in %1 budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePersonPopup.qml" line="46"/>
        <source>Balance across budgets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePersonPopup.qml" line="49"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePersonPopup.qml" line="83"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/budget/BudgetPagePersonPopup.qml" line="105"/>
        <source>Not part of any budget.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="15"/>
        <source>Quillhaven closed unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="16"/>
        <source>Sorry about that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="17"/>
        <source>Create support bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="17"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="18"/>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="39"/>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="50"/>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/CrashNoticePopup.qml" line="61"/>
        <source>Couldn’t create the support bundle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <location filename="../src/money/CurrencyRates.cpp" line="88"/>
        <source>Rates from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="109"/>
        <source>Headline stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="109"/>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="111"/>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="111"/>
        <source>Your next trip and itinerary progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="113"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="113"/>
        <source>Settled vs. total bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="115"/>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="115"/>
        <source>The next open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="117"/>
        <source>Recent updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="117"/>
        <source>Latest activity across your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="119"/>
        <source>Your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPage.qml" line="119"/>
        <source>Shortcuts to every space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="27"/>
        <source>Recent updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="28"/>
        <source>Latest activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="35"/>
        <source>Open spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="106"/>
        <source>1 block · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="107"/>
        <source>%1 blocks · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageActivity.qml" line="130"/>
        <source>No activity yet — create a space to get started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageBudget</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="18"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="19"/>
        <source>No bills yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="25"/>
        <source>View budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="50"/>
        <source>logged across %1 bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="61"/>
        <source>Latest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageBudget.qml" line="62"/>
        <source>No expenses yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageCell.qml" line="97"/>
        <source>Move card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageCustomise.qml" line="14"/>
        <source>Customise dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageCustomise.qml" line="15"/>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageCustomise.qml" line="17"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageCustomise.qml" line="22"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="238"/>
        <source>Drag a handle to move a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="239"/>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="256"/>
        <source>Customise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="264"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="264"/>
        <source>Edit dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageGrid.qml" line="286"/>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageSpaces.qml" line="20"/>
        <source>Your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageSpaces.qml" line="32"/>
        <source>%1 spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageSpaces.qml" line="39"/>
        <source>Open spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageSpaces.qml" line="113"/>
        <source>1 block · %1 members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageSpaces.qml" line="114"/>
        <source>%1 blocks · %2 members</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageStats</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="32"/>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="34"/>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="41"/>
        <source>Open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="43"/>
        <source>%1 completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="50"/>
        <source>Group spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="53"/>
        <source>1 expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="54"/>
        <source>%1 expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="55"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="63"/>
        <source>Balance · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="63"/>
        <source>Space balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="65"/>
        <source>you are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="65"/>
        <source>you owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageStats.qml" line="65"/>
        <source>all settled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="18"/>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="19"/>
        <source>Across your spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="23"/>
        <source>%1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="30"/>
        <source>View to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="71"/>
        <source>Overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="72"/>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="87"/>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTodos.qml" line="88"/>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="18"/>
        <source>Upcoming trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="19"/>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="33"/>
        <source>Open trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="33"/>
        <source>Plan trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="44"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageTrip.qml" line="62"/>
        <source>Itinerary planned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="14"/>
        <source>Plan a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="15"/>
        <source>Start a budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="16"/>
        <source>New to-do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="17"/>
        <source>Write a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="21"/>
        <source>Welcome to Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="22"/>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="23"/>
        <source>Create your first space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dashboard/DashboardPageWelcome.qml" line="34"/>
        <source>Or jump straight to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="12"/>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="29"/>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="33"/>
        <source>Deleting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="33"/>
        <source>Delete account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="43"/>
        <source>Delete your account permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="44"/>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="45"/>
        <source>Delete forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="76"/>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="84"/>
        <source>Keep my data on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="85"/>
        <source>It stays here and can be used as a guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="86"/>
        <source>It is erased too and the app restarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/DeleteAccountPopup.qml" line="98"/>
        <source>Type %1 to confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../qml/controls/Dialogs.qml" line="42"/>
        <source>Couldn&apos;t save — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="17"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="48"/>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="48"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="53"/>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="61"/>
        <source>%1 transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="71"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="71"/>
        <source>+ Add Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="83"/>
        <source>Group spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="90"/>
        <source>Your balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="94"/>
        <source>you are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="94"/>
        <source>you owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="94"/>
        <source>all settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="106"/>
        <source>Balances &amp; settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="116"/>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="124"/>
        <source>Simplify debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="163"/>
        <source>Settle up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="164"/>
        <source>Balances and the fewest payments to clear them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="165"/>
        <source>What everyone owes or is owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="167"/>
        <source>Record my payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="168"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="214"/>
        <source>Show fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseBlock.qml" line="214"/>
        <source>Show all %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="29"/>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="107"/>
        <source>Paid by %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="146"/>
        <source>Your share %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="166"/>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="213"/>
        <source>Edit expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="219"/>
        <source>Delete payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/ExpenseRow.qml" line="219"/>
        <source>Delete expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="57"/>
        <source>Erase everything and reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="58"/>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="62"/>
        <source>Erase and reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="65"/>
        <source>The reset failed — nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="78"/>
        <source>Choose a new PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="78"/>
        <source>Forgot your PIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="81"/>
        <source>Enter a new 4-digit PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="81"/>
        <source>Enter the same PIN again to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="82"/>
        <source>Confirm it is you to set a new PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="83"/>
        <source>There is no way to recover a PIN on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="86"/>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="86"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="86"/>
        <source>Reset the app…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="149"/>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="160"/>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="171"/>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="184"/>
        <source>Account password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="194"/>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="215"/>
        <source>Continue with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ForgotPinPopup.qml" line="243"/>
        <source>PINs didn&apos;t match — start again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="27"/>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="28"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="29"/>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="30"/>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="31"/>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="32"/>
        <source>List view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="33"/>
        <source>Swap direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="34"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="35"/>
        <source>Remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="36"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="37"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="39"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="40"/>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="41"/>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="42"/>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="43"/>
        <source>Bulleted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="44"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="45"/>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/IconChip.qml" line="46"/>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="20"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="21"/>
        <source>Budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="22"/>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="23"/>
        <source>To do lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="24"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="25"/>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="50"/>
        <source>Replace your data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="51"/>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="52"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="58"/>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="75"/>
        <source>Choose a Quillhaven backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="77"/>
        <source>Quillhaven backup (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="77"/>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="86"/>
        <source>Restore from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="88"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="96"/>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="138"/>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/ImportPopup.qml" line="149"/>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="22"/>
        <source>1 join request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="22"/>
        <source>%1 join requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="23"/>
        <source>Items other people shared with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="25"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="41"/>
        <source>No requests are waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="94"/>
        <source>%1 wants to share a %2 with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="117"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="124"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/JoinRequestsPopup.qml" line="135"/>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="14"/>
        <source>[TODO: company or developer name]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="15"/>
        <source>[TODO: support contact email]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="16"/>
        <source>[TODO: effective date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="17"/>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="18"/>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="20"/>
        <source>Who we are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="21"/>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="23"/>
        <source>Data stored on your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="24"/>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="25"/>
        <source>Optional account and sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="26"/>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="27"/>
        <source>Anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="28"/>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="29"/>
        <source>Diagnostics and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="30"/>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="31"/>
        <source>Exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="32"/>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="33"/>
        <source>Your choices and rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="34"/>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="36"/>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="37"/>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="38"/>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="39"/>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="40"/>
        <location filename="../qml/settings/LegalPopup.qml" line="59"/>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="41"/>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="44"/>
        <source>Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="45"/>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="47"/>
        <source>What the app does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="48"/>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="49"/>
        <source>Your data and responsibilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="50"/>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="51"/>
        <source>Accounts and sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="52"/>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="53"/>
        <source>No warranty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="54"/>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="55"/>
        <source>Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="56"/>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="57"/>
        <source>Governing law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="58"/>
        <source>These terms are governed by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="60"/>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="64"/>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="64"/>
        <source>Terms of use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/LegalPopup.qml" line="67"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockScreen</name>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="29"/>
        <source>Windows Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="30"/>
        <source>Face ID / Touch ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="31"/>
        <source>Fingerprint / face unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="34"/>
        <source>Too many attempts — try again in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="38"/>
        <source>Wrong PIN — try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="40"/>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="99"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="215"/>
        <source>Quillhaven is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="227"/>
        <location filename="../qml/shell/LockScreen.qml" line="271"/>
        <source>Unlock with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="228"/>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="270"/>
        <source>Waiting for %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="303"/>
        <source>Waiting for Windows Hello…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="303"/>
        <source>Waiting for biometrics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="304"/>
        <source>Use Windows Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="304"/>
        <source>Use biometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="326"/>
        <source>Forgot PIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="335"/>
        <source>Biometrics stay on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LockScreen.qml" line="336"/>
        <source>The PIN is stored on this device only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="32"/>
        <source>Use at least 8 characters for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="53"/>
        <source>Type your email first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="60"/>
        <source>If that account exists, a reset link is on its way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="130"/>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="146"/>
        <source>Split trips. Share costs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="157"/>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPage.qml" line="207"/>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <location filename="../qml/shell/LoginPageDivider.qml" line="19"/>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="42"/>
        <location filename="../qml/shell/LoginPageForm.qml" line="128"/>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="42"/>
        <location filename="../qml/shell/LoginPageForm.qml" line="128"/>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="86"/>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="95"/>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="105"/>
        <source>Password (8+ characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="105"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="128"/>
        <source>Please wait…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageForm.qml" line="139"/>
        <location filename="../qml/shell/LoginPageForm.qml" line="145"/>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="26"/>
        <source>Continue with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="33"/>
        <source>Continue with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="40"/>
        <source>Continue with Microsoft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="55"/>
        <source>Finish signing in with Apple…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="56"/>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="65"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/LoginPageProviders.qml" line="76"/>
        <source>Continue as guest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/shell/Main.qml" line="26"/>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <location filename="../qml/shell/Main.qml" line="29"/>
        <source>Signed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Main.qml" line="30"/>
        <source>On this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Main.qml" line="305"/>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Main.qml" line="409"/>
        <source>Reset failed — your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <location filename="../qml/shell/MainLock.qml" line="161"/>
        <source>Unlock Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <location filename="../qml/shell/MainPopups.qml" line="96"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="12"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="13"/>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="14"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="15"/>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="16"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="17"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="18"/>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="19"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="21"/>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="33"/>
        <source>1 space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="33"/>
        <source>%1 spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="34"/>
        <source>1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="34"/>
        <source>%1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="35"/>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="35"/>
        <source>%1 members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="37"/>
        <source>1 list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="37"/>
        <source>%1 lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="38"/>
        <source>%1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="39"/>
        <source>%1 due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="43"/>
        <source>1 note · personal to this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="45"/>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="47"/>
        <source>1 trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="47"/>
        <source>%1 trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="48"/>
        <source>1 activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="48"/>
        <source>%1 activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="49"/>
        <source>%1 upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="51"/>
        <source>1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="51"/>
        <source>%1 budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="52"/>
        <source>%1 logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="44"/>
        <source>%1 notes · personal to this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="45"/>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="55"/>
        <source>Appearance, account, privacy and app info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="57"/>
        <source>Restore archived items or delete them for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="60"/>
        <source>You&apos;re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="61"/>
        <source>1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="61"/>
        <source>%1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MainTitles.qml" line="63"/>
        <source>Your spaces at a glance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="14"/>
        <source>Search members to add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="133"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="183"/>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="218"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="247"/>
        <source>Everyone is already on this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/MemberPicker.qml" line="248"/>
        <source>No members match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <location filename="../qml/shell/MobileTopBar.qml" line="41"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/MobileTopBar.qml" line="80"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <location filename="../qml/shell/NavRow.qml" line="29"/>
        <source>%1 waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NavRow.qml" line="128"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoSearchMatch</name>
    <message>
        <location filename="../qml/controls/NoSearchMatch.qml" line="42"/>
        <source>Nothing matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/NoSearchMatch.qml" line="52"/>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="15"/>
        <source>Remove block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="124"/>
        <source>Write something…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="143"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="150"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="192"/>
        <source>Nothing written yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="239"/>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="239"/>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/NoteBlock.qml" line="276"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <location filename="../qml/notes/NoteBodyArea.qml" line="11"/>
        <source>Write something worth keeping…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="130"/>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="130"/>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="231"/>
        <source>No content yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="261"/>
        <source>· Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="261"/>
        <source>· Show more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="297"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="321"/>
        <source>Title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="356"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCard.qml" line="364"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <location filename="../qml/notes/NoteCardMenu.qml" line="23"/>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCardMenu.qml" line="24"/>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCardMenu.qml" line="49"/>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCardMenu.qml" line="56"/>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteCardMenu.qml" line="69"/>
        <source>Archive note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="29"/>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="29"/>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="31"/>
        <source>Notes are personal to this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="33"/>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="33"/>
        <source>Create note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="58"/>
        <source>Title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NoteEditorPopup.qml" line="69"/>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="154"/>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="291"/>
        <source>Packing list for Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="292"/>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="295"/>
        <source>Flat house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="296"/>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="299"/>
        <source>Long weekend ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="300"/>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="43"/>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="51"/>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="59"/>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="59"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="98"/>
        <source>+ Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="98"/>
        <location filename="../qml/notes/NotesPage.qml" line="271"/>
        <source>+ New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="110"/>
        <source>Sort notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="111"/>
        <source>Recently edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="111"/>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="111"/>
        <source>Oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="161"/>
        <source>Search notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="269"/>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/notes/NotesPage.qml" line="270"/>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <location filename="../qml/shell/NotificationBell.qml" line="25"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationBell.qml" line="26"/>
        <source>No unread notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationBell.qml" line="27"/>
        <source>1 unread notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationBell.qml" line="28"/>
        <source>%1 unread notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <location filename="../qml/shell/NotificationList.qml" line="131"/>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationList.qml" line="168"/>
        <source>Nothing needs your attention right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../qml/shell/NotificationsPage.qml" line="30"/>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="23"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="25"/>
        <source>You&apos;re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="26"/>
        <source>All read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="27"/>
        <source>1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="28"/>
        <source>%1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/NotificationsSheet.qml" line="39"/>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="18"/>
        <source>Welcome to Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="19"/>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="21"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="22"/>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="24"/>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="25"/>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="26"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="27"/>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="28"/>
        <source>To dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="29"/>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="30"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="31"/>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="32"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="33"/>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="34"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="35"/>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="43"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="363"/>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="376"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="383"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/OnboardingTour.qml" line="383"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="23"/>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="23"/>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="24"/>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="25"/>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="25"/>
        <source>1 checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="26"/>
        <source>%1 checklists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="27"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="27"/>
        <source>1 itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="28"/>
        <source>%1 itineraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="29"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="29"/>
        <source>1 ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="30"/>
        <source>%1 ledgers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="31"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="31"/>
        <source>1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/PageBlockModel.cpp" line="32"/>
        <source>%1 budgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <location filename="../qml/shell/PagePlaceholder.qml" line="32"/>
        <source>This page is not part of this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <location filename="../qml/controls/PageSearchBar.qml" line="10"/>
        <source>Search…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/PageSearchBar.qml" line="59"/>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <location filename="../qml/controls/PendingIndicator.qml" line="21"/>
        <source>Waiting to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/PendingIndicator.qml" line="22"/>
        <source>Not synced yet — will upload when online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message>
        <location filename="../qml/shell/PinDots.qml" line="16"/>
        <source>PIN, %1 of %2 digits entered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <location filename="../qml/shell/PinPad.qml" line="34"/>
        <source>Delete last digit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="71"/>
        <location filename="../src/account/ProfileManager.cpp" line="300"/>
        <location filename="../src/account/ProfileManager.cpp" line="320"/>
        <location filename="../src/account/ProfileManager.cpp" line="347"/>
        <source>Not signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="254"/>
        <source>Signing in was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="272"/>
        <source>Enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="288"/>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="290"/>
        <source>That password isn&apos;t right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="292"/>
        <source>Couldn&apos;t verify the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="324"/>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="362"/>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="364"/>
        <source>The account could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="270"/>
        <source>No file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="274"/>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="277"/>
        <location filename="../src/app/AppManagerBackup.cpp" line="284"/>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="289"/>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="293"/>
        <source>This is not a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="296"/>
        <source>This backup has no version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="298"/>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="302"/>
        <location filename="../src/app/AppManagerBackup.cpp" line="336"/>
        <source>The backup contains no data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="321"/>
        <source>The backup is damaged (table %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="329"/>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="330"/>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="332"/>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="334"/>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="336"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="338"/>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <location filename="../src/app/ReminderRules.cpp" line="238"/>
        <source>Sign in to keep your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ReminderRules.cpp" line="239"/>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="25"/>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="26"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="33"/>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="33"/>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="43"/>
        <source>1 change waiting to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="44"/>
        <source>%1 changes waiting to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="61"/>
        <source>Sync failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="72"/>
        <source>Retry now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="82"/>
        <source>Conflicts (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="83"/>
        <source>Items changed on two devices; the newest change wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="88"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="129"/>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="141"/>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageSync.qml" line="148"/>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="20"/>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="81"/>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="101"/>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="109"/>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="101"/>
        <source>Switch account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="103"/>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="104"/>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="109"/>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="123"/>
        <source>Default split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="124"/>
        <source>How new expenses are split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="129"/>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="129"/>
        <source>By %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="130"/>
        <source>By shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="130"/>
        <source>By price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="138"/>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="139"/>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="15"/>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="17"/>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="28"/>
        <source>Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="29"/>
        <location filename="../qml/settings/SettingsPageAccount.qml" line="62"/>
        <source>Guest</source>
        <translation type="unfinished">Invité</translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="91"/>
        <source>Turn on %1 for Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="92"/>
        <source>Turn off %1 for Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="109"/>
        <source>Remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="110"/>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="111"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPage.qml" line="174"/>
        <source>Not verified — nothing changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="11"/>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="12"/>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="13"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="14"/>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="15"/>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="23"/>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="28"/>
        <source>Dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="29"/>
        <source>Following the system theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="30"/>
        <source>Set manually · tap to follow the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="45"/>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="46"/>
        <source>Used for buttons, selection and links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="75"/>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="76"/>
        <source>Makes text across the app smaller or larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="81"/>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="81"/>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="82"/>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="82"/>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="92"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="93"/>
        <source>Changes immediately, no restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAppearance.qml" line="99"/>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="14"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="19"/>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="20"/>
        <source>Remind me about overdue tasks and bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="31"/>
        <source>Bill reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="32"/>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="37"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="37"/>
        <source>1 day before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="38"/>
        <source>3 days before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="38"/>
        <source>7 days before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="46"/>
        <source>Expense alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="47"/>
        <source>Notify me when someone logs a shared expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="58"/>
        <source>Trip updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageNotifications.qml" line="59"/>
        <source>Notify me when the itinerary changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePeople.qml" line="23"/>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePeople.qml" line="30"/>
        <source>+ Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePeople.qml" line="38"/>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePeople.qml" line="113"/>
        <source>%1 (this device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePeople.qml" line="131"/>
        <source>Remove person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="19"/>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="22"/>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="19"/>
        <source>Edit person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="20"/>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="21"/>
        <source>Changes show everywhere this person appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="22"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="49"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePersonPopup.qml" line="56"/>
        <source>COLOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="69"/>
        <source>Turn off app lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="69"/>
        <source>Set a PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="70"/>
        <source>Enter your current PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="71"/>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="72"/>
        <source>Enter the same PIN again to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="106"/>
        <source>Wrong PIN — try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePinPopup.qml" line="107"/>
        <source>PINs didn&apos;t match — start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="16"/>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="21"/>
        <source>Lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="22"/>
        <source>PIN required when you return to the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="23"/>
        <source>Off — the app stays open on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="40"/>
        <source>Turn on the lock screen first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="42"/>
        <source>Not available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="46"/>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="47"/>
        <source>Use %1 instead of typing the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="64"/>
        <source>Lock now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="65"/>
        <source>Hide your spaces until the PIN is entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="71"/>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="84"/>
        <source>Joining groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="85"/>
        <source>Invitations join you straight away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="86"/>
        <source>Ask me first; requests appear when I sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="91"/>
        <source>Ask me first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPagePrivacy.qml" line="91"/>
        <source>Accept automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageUsage.qml" line="15"/>
        <source>Share anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageUsage.qml" line="17"/>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageUsage.qml" line="18"/>
        <source>Off — nothing is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="12"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="58"/>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="69"/>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="79"/>
        <source>Take the tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="80"/>
        <source>A short walk through the main areas of the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageAbout.qml" line="86"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="15"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="20"/>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="21"/>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="26"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="30"/>
        <source>Backup saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="31"/>
        <source>Couldn’t write the backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="40"/>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="41"/>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="46"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="55"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="56"/>
        <source>Replace your data with a backup file made by Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="61"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="71"/>
        <location filename="../qml/settings/SettingsPageData.qml" line="78"/>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="18"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="71"/>
        <location filename="../qml/settings/SettingsPageData.qml" line="78"/>
        <source>Reset all data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="72"/>
        <source>Restore the bundled sample spaces and lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageData.qml" line="73"/>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="13"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="18"/>
        <source>Create support bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="19"/>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="24"/>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="28"/>
        <source>Support bundle saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageHelp.qml" line="29"/>
        <source>Couldn’t create the support bundle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="14"/>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="19"/>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="20"/>
        <source>What Quillhaven stores and shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="25"/>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="40"/>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="34"/>
        <source>Terms of use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="35"/>
        <source>The rules for using the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="50"/>
        <source>Download my data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="52"/>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="53"/>
        <source>Everything on this device as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="58"/>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="62"/>
        <source>Your data was saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="63"/>
        <source>Couldn’t write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="77"/>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="78"/>
        <source>Permanently removes your account and its server data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageLegal.qml" line="83"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="16"/>
        <source>Reset to sample data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="16"/>
        <source>Reset all data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="17"/>
        <source>This can’t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="18"/>
        <source>Reset and restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="21"/>
        <source>Reset failed — your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="28"/>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="29"/>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="40"/>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SettingsPageResetPopup.qml" line="49"/>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="71"/>
        <source>Settle-Up Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="98"/>
        <source>You are owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="99"/>
        <source>You owe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="99"/>
        <source>All settled up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="100"/>
        <source>Approx. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="131"/>
        <source>BALANCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="176"/>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="212"/>
        <source>You owe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="213"/>
        <source>%1 owes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="239"/>
        <source>Everyone is square 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="250"/>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="261"/>
        <source>Settle Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SettlePanel.qml" line="271"/>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="62"/>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="63"/>
        <source>trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="64"/>
        <source>to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="65"/>
        <source>budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="66"/>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="67"/>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="101"/>
        <source>Type the email of the person you want to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="126"/>
        <source>Couldn&apos;t add %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="147"/>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="154"/>
        <source>Remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="155"/>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="156"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="161"/>
        <source>Leave this %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="162"/>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="163"/>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="171"/>
        <source>Share “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="172"/>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="173"/>
        <source>Only you can see this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="174"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="213"/>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="221"/>
        <source>ADD BY EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="234"/>
        <source>name@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="243"/>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="244"/>
        <location filename="../qml/settings/SharePopup.qml" line="316"/>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="244"/>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="253"/>
        <source>Looking for a Quillhaven account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="292"/>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopup.qml" line="338"/>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="15"/>
        <source>PEOPLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="45"/>
        <source>%1 (you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="55"/>
        <source>%1 · owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="68"/>
        <source>Remove from this %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="96"/>
        <source>%1 · declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="97"/>
        <source>%1 · waiting to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="107"/>
        <source>Cancel invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="120"/>
        <source>SAFETY CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="134"/>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SharePopupPeople.qml" line="145"/>
        <source>Stop sharing (leave)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="17"/>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="18"/>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="24"/>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="25"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="26"/>
        <source>To Do Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="27"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="28"/>
        <source>Trip Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="29"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="30"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="128"/>
        <source>Collapse sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="148"/>
        <source>Expand sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="159"/>
        <source>NAVIGATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="179"/>
        <source>SHARED SPACES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="225"/>
        <source>Switch to light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="225"/>
        <source>Switch to dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/Sidebar.qml" line="245"/>
        <location filename="../qml/shell/Sidebar.qml" line="254"/>
        <source>Dark mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="494"/>
        <source>Untitled space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="649"/>
        <source>Japan Trip 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="651"/>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="654"/>
        <source>Trip overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="655"/>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="659"/>
        <source>Before we go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="660"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="661"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="662"/>
        <source>Ideas to squeeze in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="663"/>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="665"/>
        <source>Book JR pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="666"/>
        <source>Pack layered clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="667"/>
        <source>Reserve teamLab slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="668"/>
        <source>Confirm hotel check-in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="669"/>
        <source>Download Suica to phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="670"/>
        <source>Print travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="672"/>
        <source>Flights Milan → Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="673"/>
        <source>Hotel Gracery Shinjuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="674"/>
        <source>teamLab Planets tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="676"/>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="678"/>
        <source>Suica cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="679"/>
        <source>Ichiran Ramen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="680"/>
        <source>Sushi Zanmai dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="681"/>
        <source>Konbini snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="683"/>
        <source>Apartment 4B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="685"/>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="688"/>
        <source>House to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="689"/>
        <source>Shared bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="690"/>
        <source>House rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="691"/>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="693"/>
        <source>Pay November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="694"/>
        <source>Call plumber about kitchen sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="695"/>
        <source>Restock cleaning supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="696"/>
        <source>Take out recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="697"/>
        <source>Renew internet contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="699"/>
        <source>November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="700"/>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="701"/>
        <source>Electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="702"/>
        <source>Groceries run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="703"/>
        <source>Book Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="705"/>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="708"/>
        <source>Reading list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="709"/>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="711"/>
        <source>Meetup prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="712"/>
        <source>Book fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="713"/>
        <source>Pick December book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="714"/>
        <source>Book the room for Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="715"/>
        <source>Send invites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="716"/>
        <source>Order snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="718"/>
        <source>Room hire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="719"/>
        <source>Book club snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="720"/>
        <source>New kettle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <location filename="../qml/spaces/SpacesPage.qml" line="26"/>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/spaces/SpacesPage.qml" line="32"/>
        <source>Add expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <location filename="../qml/controls/Style.qml" line="76"/>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="76"/>
        <source>Every %1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="78"/>
        <source>Every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="78"/>
        <source>Every %1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="80"/>
        <source>Every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="80"/>
        <source>Every %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="101"/>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="102"/>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="103"/>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="104"/>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="105"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="106"/>
        <source>Shopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="107"/>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/controls/Style.qml" line="108"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="15"/>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="16"/>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="17"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="18"/>
        <source>To do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="19"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="26"/>
        <source>Kept the version on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="27"/>
        <source>Took the version from the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="34"/>
        <source>Sync conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="35"/>
        <source>1 item was changed on two devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="36"/>
        <source>%1 items were changed on two devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="37"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="38"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="48"/>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="78"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="79"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/settings/SyncConflictsPopup.qml" line="91"/>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="278"/>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="30"/>
        <source>Not signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="321"/>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="322"/>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="324"/>
        <source>Your session has expired. Sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="326"/>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="328"/>
        <source>Too many requests. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="330"/>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="333"/>
        <source>The request failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="54"/>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="192"/>
        <source>The server didn&apos;t create the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="205"/>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="287"/>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="230"/>
        <source>This device is still waiting for a key from another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerPush.cpp" line="125"/>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="48"/>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="50"/>
        <source>trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="52"/>
        <source>to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="54"/>
        <source>budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="56"/>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="57"/>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="100"/>
        <source>Sign in to share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="105"/>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="157"/>
        <source>This item can&apos;t be changed from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="141"/>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="143"/>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="145"/>
        <source>No Quillhaven account uses %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="201"/>
        <source>Sign in to look up accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="32"/>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="38"/>
        <source>Offline · 1 change pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="39"/>
        <source>Offline · %1 changes pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="42"/>
        <source>Not synced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="45"/>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="47"/>
        <source>Synced %1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="48"/>
        <source>Synced %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="15"/>
        <source>Edit task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="16"/>
        <source>Change the title, due date or assignee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="166"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="198"/>
        <source>Task title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="212"/>
        <source>Due date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="218"/>
        <source>ASSIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="263"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskEditorPopup.qml" line="271"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/lists/TaskRow.qml" line="112"/>
        <source>Overdue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskRow.qml" line="113"/>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskRow.qml" line="144"/>
        <source>Edit task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TaskRow.qml" line="150"/>
        <source>Delete task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <location filename="../qml/shell/ThemeToggle.qml" line="14"/>
        <source>Switch to the light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/shell/ThemeToggle.qml" line="14"/>
        <source>Switch to the dark theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="26"/>
        <source>1 due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="27"/>
        <source>%1 due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="206"/>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="239"/>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="239"/>
        <source>%1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="289"/>
        <source>%1/%2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="29"/>
        <source>%1 members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="28"/>
        <source>1 member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="150"/>
        <source>1 task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="150"/>
        <source>%1 tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="361"/>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="373"/>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListCard.qml" line="381"/>
        <source>Archive list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="28"/>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="55"/>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="67"/>
        <source>“%1” deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="67"/>
        <location filename="../qml/lists/TodoListDetail.qml" line="80"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="78"/>
        <source>1 completed task cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="79"/>
        <source>%1 completed tasks cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="126"/>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="138"/>
        <source>No members added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="148"/>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="148"/>
        <source>Add members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="162"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="164"/>
        <source>tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="169"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="171"/>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="172"/>
        <source>no tasks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="179"/>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetail.qml" line="181"/>
        <source>overdue or within 7 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="43"/>
        <source>%1 of %2 completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="64"/>
        <source>In 1 space · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="65"/>
        <source>In %1 spaces · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="66"/>
        <source>Add to a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="78"/>
        <source>Share this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="86"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailHeader.qml" line="86"/>
        <source>+ Add task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="166"/>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="178"/>
        <source>1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="178"/>
        <source>%1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="251"/>
        <source>No tasks yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="252"/>
        <source>Add the first task to get this list going.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="253"/>
        <source>+ Add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="86"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="87"/>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="87"/>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="111"/>
        <source>Completed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="275"/>
        <location filename="../qml/lists/TodoListDetailTasks.qml" line="282"/>
        <source>Clear completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="93"/>
        <source>+ List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="93"/>
        <location filename="../qml/lists/TodoListsPage.qml" line="296"/>
        <source>+ New list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="106"/>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="106"/>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="106"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="106"/>
        <source>Due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="156"/>
        <source>Search lists…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="294"/>
        <source>No lists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPage.qml" line="295"/>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <location filename="../qml/lists/TodoListsPagePopups.qml" line="95"/>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPagePopups.qml" line="95"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="28"/>
        <source>New to do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="29"/>
        <source>Name it and choose who shares it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="30"/>
        <source>Create list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="42"/>
        <source>List name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="50"/>
        <source>MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="69"/>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="71"/>
        <source>Add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="70"/>
        <source>Set a due date or who it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="87"/>
        <source>What needs to be done?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="98"/>
        <source>Due date (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="102"/>
        <source>ASSIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="122"/>
        <source>List members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="123"/>
        <source>Search and add people to this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="124"/>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="152"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="151"/>
        <source>Rename list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="172"/>
        <source>List name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/lists/TodoListsPageDialogs.qml" line="191"/>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="336"/>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="417"/>
        <source>Lisbon trip prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="418"/>
        <source>Renew passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="419"/>
        <source>Book flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="420"/>
        <source>Reserve the apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="421"/>
        <source>Buy travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="422"/>
        <source>Exchange some cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="423"/>
        <source>Plan the day trip to Sintra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="424"/>
        <source>Pack chargers and adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="425"/>
        <source>Share the itinerary with everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="426"/>
        <source>Flat chores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="427"/>
        <source>Pay the electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="428"/>
        <source>Take out the recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="429"/>
        <source>Descale the kettle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="430"/>
        <source>Water the plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="432"/>
        <source>Finish chapter 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="433"/>
        <source>Pick next month&apos;s book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="434"/>
        <source>Bring snacks for the meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="354"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="356"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="358"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <location filename="../qml/trips/TripCard.qml" line="78"/>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripCard.qml" line="78"/>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripCard.qml" line="136"/>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripCard.qml" line="247"/>
        <source>Edit activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripCard.qml" line="255"/>
        <source>Delete activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="39"/>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="40"/>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="41"/>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="42"/>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="42"/>
        <source>No dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="191"/>
        <source>1 activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="191"/>
        <source>%1 activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="200"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="249"/>
        <source>Nothing planned for this day yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="250"/>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetail.qml" line="251"/>
        <source>+ Add the first activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="83"/>
        <source>In 1 space · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="85"/>
        <source>In %1 spaces · add or unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="86"/>
        <source>Add to a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="97"/>
        <location filename="../qml/trips/TripDetailHeader.qml" line="348"/>
        <source>Share this trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="104"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="104"/>
        <source>+ Add activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="156"/>
        <source>TRAVELLERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="169"/>
        <source>No travellers added yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="179"/>
        <location filename="../qml/trips/TripDetailHeader.qml" line="212"/>
        <source>Travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="180"/>
        <source>Add travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="194"/>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="197"/>
        <source>every day planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="198"/>
        <source>%1 planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="203"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="205"/>
        <source>across %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="214"/>
        <source>sharing this trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="255"/>
        <location filename="../qml/trips/TripDetailHeader.qml" line="279"/>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="310"/>
        <source>+ Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="320"/>
        <source>− Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="332"/>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="340"/>
        <source>Spaces (in %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="341"/>
        <source>Add to a space…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="362"/>
        <source>Add a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="370"/>
        <source>Remove the last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripDetailHeader.qml" line="378"/>
        <source>Archive trip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="139"/>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="163"/>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="185"/>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="675"/>
        <source>Portugal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="675"/>
        <source>Lisbon &amp; Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="676"/>
        <source>LHR → LIS · TAP TP1351</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="677"/>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="678"/>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="679"/>
        <source>Casa do Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="679"/>
        <source>Check-in · 3 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="680"/>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="681"/>
        <source>Dinner at Taberna da Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="681"/>
        <source>Alfama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="682"/>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="683"/>
        <source>Belém Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="683"/>
        <source>Belém waterfront</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="684"/>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="685"/>
        <source>Custard tarts in Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="685"/>
        <source>Rua de Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="686"/>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="687"/>
        <source>Tram 28 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="687"/>
        <source>From Martim Moniz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="688"/>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="689"/>
        <source>Alfa Pendular to Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="690"/>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="691"/>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="692"/>
        <source>Ribeira Guesthouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="692"/>
        <source>Check-in · 4 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="693"/>
        <source>Luggage can be left from 10:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="694"/>
        <source>Livraria Lello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="694"/>
        <source>Rua das Carmelitas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="695"/>
        <source>Voucher counts towards a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="696"/>
        <source>Port cellar tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="696"/>
        <source>Vila Nova de Gaia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="697"/>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="700"/>
        <source>Barcelona Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="700"/>
        <source>Barcelona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="701"/>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="702"/>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="703"/>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="704"/>
        <source>Hotel Casa Gòtica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="704"/>
        <source>Check-in · 2 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="705"/>
        <source>Late check-in confirmed by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="706"/>
        <source>Walk up Montjuïc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="706"/>
        <source>From Plaça d&apos;Espanya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="707"/>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="708"/>
        <source>Tapas in El Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="708"/>
        <source>Carrer de Montcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="709"/>
        <source>No bookings; put names down early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="711"/>
        <source>Copenhagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="712"/>
        <source>LHR → CPH · SAS SK502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="713"/>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="714"/>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="715"/>
        <source>Canal tour from Nyhavn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="715"/>
        <source>Nyhavn quay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="716"/>
        <source>Open boats; take a jacket.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="27"/>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="28"/>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="29"/>
        <source>No dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="36"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="38"/>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="38"/>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="210"/>
        <source>1 activity planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="211"/>
        <source>%1 activities planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="236"/>
        <source>1 traveller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="237"/>
        <source>%1 travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="328"/>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="340"/>
        <source>Share with people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripOverviewCard.qml" line="348"/>
        <source>Archive trip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="121"/>
        <source>Remove day %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="122"/>
        <source>The activity planned for it will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="123"/>
        <source>The %1 activities planned for it will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="124"/>
        <source>Remove day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="203"/>
        <source>+ Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="203"/>
        <location filename="../qml/trips/TripPlannerPage.qml" line="382"/>
        <source>+ New trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="216"/>
        <source>Recently updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="216"/>
        <source>Name (A–Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="216"/>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="217"/>
        <source>Trip length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="267"/>
        <source>Search trips…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="380"/>
        <source>No trips yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPage.qml" line="381"/>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="31"/>
        <source>Edit trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="31"/>
        <source>New trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="32"/>
        <source>Set the places, the dates and who is coming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="33"/>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="33"/>
        <source>Create trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="43"/>
        <source>Trip name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="51"/>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="61"/>
        <source>Destination (e.g. Lisbon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="66"/>
        <source>DATES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="76"/>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="92"/>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="101"/>
        <source>The end date is before the start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="107"/>
        <source>TRAVELLERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="126"/>
        <source>Trip travellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="127"/>
        <source>Search and add people to this trip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPageDialogs.qml" line="128"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="110"/>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="124"/>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="112"/>
        <source>“%1” archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="112"/>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="126"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/trips/TripPlannerPagePopups.qml" line="126"/>
        <source>“%1” removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="63"/>
        <source>Past trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="27"/>
        <location filename="../src/app/TripSnapshot.cpp" line="65"/>
        <source>In %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="25"/>
        <location filename="../src/app/TripSnapshot.cpp" line="67"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="23"/>
        <location filename="../src/app/TripSnapshot.cpp" line="69"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="30"/>
        <source>In %1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="31"/>
        <source>In %1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="71"/>
        <source>Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="75"/>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="93"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="94"/>
        <source>No activities planned yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="99"/>
        <source>Next up · Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="100"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/TripSnapshot.cpp" line="119"/>
        <source>%1 of %2 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
