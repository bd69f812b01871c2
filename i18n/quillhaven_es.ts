<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppManager</name>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="386"/>
        <source>The database is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="391"/>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="396"/>
        <source>The database is busy. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="415"/>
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
        <location filename="../qml/controls/AppPopup.qml" line="202"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <location filename="../src/spaces/BalanceCalculator.cpp" line="191"/>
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
        <location filename="../src/budget/BudgetEntryModelBalances.cpp" line="90"/>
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
    <name>BudgetManager</name>
    <message>
        <location filename="../src/budget/BudgetManager.cpp" line="400"/>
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
    <name>CurrencyRates</name>
    <message>
        <location filename="../src/money/CurrencyRates.cpp" line="88"/>
        <source>Rates from %1</source>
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
    <name>Main</name>
    <message>
        <location filename="../qml/Main.qml" line="22"/>
        <source>Heartbeat %1</source>
        <translation>Latido %1</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="147"/>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="277"/>
        <source>Packing list for Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="278"/>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="281"/>
        <source>Flat house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="282"/>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="285"/>
        <source>Long weekend ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/NotesManager.cpp" line="286"/>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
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
    <name>ProfileManager</name>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="64"/>
        <location filename="../src/account/ProfileManager.cpp" line="293"/>
        <location filename="../src/account/ProfileManager.cpp" line="313"/>
        <location filename="../src/account/ProfileManager.cpp" line="340"/>
        <source>Not signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="247"/>
        <source>Signing in was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="265"/>
        <source>Enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="281"/>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="283"/>
        <source>That password isn&apos;t right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="285"/>
        <source>Couldn&apos;t verify the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="317"/>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="355"/>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/account/ProfileManager.cpp" line="357"/>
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
        <location filename="../src/app/AppManagerBackup.cpp" line="276"/>
        <location filename="../src/app/AppManagerBackup.cpp" line="280"/>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="285"/>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="289"/>
        <source>This is not a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="292"/>
        <source>This backup has no version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="294"/>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="298"/>
        <location filename="../src/app/AppManagerBackup.cpp" line="332"/>
        <source>The backup contains no data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="317"/>
        <source>The backup is damaged (table %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppManagerBackup.cpp" line="325"/>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="159"/>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="161"/>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="163"/>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="165"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/foundation/ListStore.cpp" line="167"/>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="491"/>
        <source>Untitled space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="634"/>
        <source>Japan Trip 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="636"/>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="639"/>
        <source>Trip overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="640"/>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="644"/>
        <source>Before we go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="645"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="646"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="647"/>
        <source>Ideas to squeeze in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="648"/>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="650"/>
        <source>Book JR pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="651"/>
        <source>Pack layered clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="652"/>
        <source>Reserve teamLab slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="653"/>
        <source>Confirm hotel check-in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="654"/>
        <source>Download Suica to phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="655"/>
        <source>Print travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="657"/>
        <source>Flights Milan → Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="658"/>
        <source>Hotel Gracery Shinjuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="659"/>
        <source>teamLab Planets tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="661"/>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="663"/>
        <source>Suica cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="664"/>
        <source>Ichiran Ramen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="665"/>
        <source>Sushi Zanmai dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="666"/>
        <source>Konbini snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="668"/>
        <source>Apartment 4B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="670"/>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="673"/>
        <source>House to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="674"/>
        <source>Shared bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="675"/>
        <source>House rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="676"/>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="678"/>
        <source>Pay November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="679"/>
        <source>Call plumber about kitchen sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="680"/>
        <source>Restock cleaning supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="681"/>
        <source>Take out recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="682"/>
        <source>Renew internet contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="684"/>
        <source>November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="685"/>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="686"/>
        <source>Electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="687"/>
        <source>Groceries run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="688"/>
        <source>Book Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="690"/>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="693"/>
        <source>Reading list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="694"/>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="696"/>
        <source>Meetup prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="697"/>
        <source>Book fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="698"/>
        <source>Pick December book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="699"/>
        <source>Book the room for Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="700"/>
        <source>Send invites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="701"/>
        <source>Order snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="703"/>
        <source>Room hire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="704"/>
        <source>Book club snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spaces/SpacesManager.cpp" line="705"/>
        <source>New kettle</source>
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
    <name>SyncManager</name>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="275"/>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="30"/>
        <source>Not signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="314"/>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="315"/>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="317"/>
        <source>Your session has expired. Sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="319"/>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="321"/>
        <source>Too many requests. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="323"/>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManager.cpp" line="326"/>
        <source>The request failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="54"/>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="180"/>
        <source>The server didn&apos;t create the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="193"/>
        <location filename="../src/sync/SyncManagerKeys.cpp" line="261"/>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerPush.cpp" line="119"/>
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
        <location filename="../src/sync/SyncManagerSharing.cpp" line="136"/>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="138"/>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="140"/>
        <source>No Quillhaven account uses %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerSharing.cpp" line="188"/>
        <source>Sign in to look up accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="32"/>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="35"/>
        <source>Offline · 1 change pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="36"/>
        <source>Offline · %1 changes pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="39"/>
        <source>Not synced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="42"/>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="44"/>
        <source>Synced %1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sync/SyncManagerStatus.cpp" line="45"/>
        <source>Synced %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="328"/>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="409"/>
        <source>Lisbon trip prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="410"/>
        <source>Renew passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="411"/>
        <source>Book flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="412"/>
        <source>Reserve the apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="413"/>
        <source>Buy travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="414"/>
        <source>Exchange some cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="415"/>
        <source>Plan the day trip to Sintra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="416"/>
        <source>Pack chargers and adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="417"/>
        <source>Share the itinerary with everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="418"/>
        <source>Flat chores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="419"/>
        <source>Pay the electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="420"/>
        <source>Take out the recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="421"/>
        <source>Descale the kettle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="422"/>
        <source>Water the plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="424"/>
        <source>Finish chapter 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="425"/>
        <source>Pick next month&apos;s book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoManager.cpp" line="426"/>
        <source>Bring snacks for the meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="335"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="337"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TodoTaskModel.cpp" line="339"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="135"/>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="159"/>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="181"/>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="664"/>
        <source>Portugal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="664"/>
        <source>Lisbon &amp; Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="665"/>
        <source>LHR → LIS · TAP TP1351</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="666"/>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="667"/>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="668"/>
        <source>Casa do Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="668"/>
        <source>Check-in · 3 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="669"/>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="670"/>
        <source>Dinner at Taberna da Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="670"/>
        <source>Alfama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="671"/>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="672"/>
        <source>Belém Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="672"/>
        <source>Belém waterfront</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="673"/>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="674"/>
        <source>Custard tarts in Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="674"/>
        <source>Rua de Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="675"/>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="676"/>
        <source>Tram 28 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="676"/>
        <source>From Martim Moniz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="677"/>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="678"/>
        <source>Alfa Pendular to Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="679"/>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="680"/>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="681"/>
        <source>Ribeira Guesthouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="681"/>
        <source>Check-in · 4 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="682"/>
        <source>Luggage can be left from 10:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="683"/>
        <source>Livraria Lello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="683"/>
        <source>Rua das Carmelitas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="684"/>
        <source>Voucher counts towards a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="685"/>
        <source>Port cellar tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="685"/>
        <source>Vila Nova de Gaia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="686"/>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="689"/>
        <source>Barcelona Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="689"/>
        <source>Barcelona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="690"/>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="691"/>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="692"/>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="693"/>
        <source>Hotel Casa Gòtica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="693"/>
        <source>Check-in · 2 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="694"/>
        <source>Late check-in confirmed by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="695"/>
        <source>Walk up Montjuïc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="695"/>
        <source>From Plaça d&apos;Espanya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="696"/>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="697"/>
        <source>Tapas in El Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="697"/>
        <source>Carrer de Montcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="698"/>
        <source>No bookings; put names down early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="700"/>
        <source>Copenhagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="701"/>
        <source>LHR → CPH · SAS SK502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="702"/>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="703"/>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="704"/>
        <source>Canal tour from Nyhavn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="704"/>
        <source>Nyhavn quay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lists/TripManager.cpp" line="705"/>
        <source>Open boats; take a jacket.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
