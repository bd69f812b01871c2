<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppManager</name>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="350"/>
        <source>The database is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="354"/>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="359"/>
        <source>The database is busy. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="378"/>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <location filename="../src/BalanceCalculator.cpp" line="189"/>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <location filename="../src/BudgetEntryModel.cpp" line="21"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModel.cpp" line="23"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModel.cpp" line="25"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModelBalances.cpp" line="113"/>
        <source>Payment: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModelHistory.cpp" line="26"/>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModelHistory.cpp" line="28"/>
        <source>Yesterday, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetEntryModelHistory.cpp" line="31"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <location filename="../src/BudgetManager.cpp" line="438"/>
        <source>Untitled budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="127"/>
        <source>Member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="131"/>
        <source>Total spent: %1 (%2 expenses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="135"/>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="147"/>
        <source>  %1 owes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="147"/>
        <source>  %1 is owed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="151"/>
        <source>  %1 is settled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="157"/>
        <source>Everyone is square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="159"/>
        <source>To settle up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="163"/>
        <source>  %1 pays %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/BudgetManagerShare.cpp" line="171"/>
        <source>Shared from Quillhaven</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <location filename="../src/CurrencyRates.cpp" line="84"/>
        <source>Rates from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/Main.qml" line="22"/>
        <source>Heartbeat %1</source>
        <translation>Batimento %1</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <location filename="../src/NotesManager.cpp" line="144"/>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="248"/>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="250"/>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="252"/>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="254"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="256"/>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="335"/>
        <source>Packing list for Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="336"/>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="339"/>
        <source>Flat house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="340"/>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="343"/>
        <source>Long weekend ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/NotesManager.cpp" line="344"/>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="21"/>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="21"/>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="22"/>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="23"/>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="23"/>
        <source>1 checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="24"/>
        <source>%1 checklists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="25"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="25"/>
        <source>1 itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="26"/>
        <source>%1 itineraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="27"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="27"/>
        <source>1 ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="28"/>
        <source>%1 ledgers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="29"/>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="29"/>
        <source>1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/PageBlockModel.cpp" line="30"/>
        <source>%1 budgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="249"/>
        <source>No file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="252"/>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="254"/>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="259"/>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="263"/>
        <source>This is not a Quillhaven backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="266"/>
        <source>This backup has no version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="268"/>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="272"/>
        <location filename="../src/AppManagerBackup.cpp" line="296"/>
        <source>The backup contains no data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/AppManagerBackup.cpp" line="291"/>
        <source>The backup is damaged (table %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <location filename="../src/SpacesManager.cpp" line="522"/>
        <source>Untitled space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="530"/>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="532"/>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="534"/>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="536"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="538"/>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="692"/>
        <source>Japan Trip 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="694"/>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="697"/>
        <source>Trip overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="698"/>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="702"/>
        <source>Before we go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="703"/>
        <source>Itinerary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="704"/>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="705"/>
        <source>Ideas to squeeze in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="706"/>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="708"/>
        <source>Book JR pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="709"/>
        <source>Pack layered clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="710"/>
        <source>Reserve teamLab slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="711"/>
        <source>Confirm hotel check-in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="712"/>
        <source>Download Suica to phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="713"/>
        <source>Print travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="715"/>
        <source>Flights Milan → Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="716"/>
        <source>Hotel Gracery Shinjuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="717"/>
        <source>teamLab Planets tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="719"/>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="721"/>
        <source>Suica cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="722"/>
        <source>Ichiran Ramen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="723"/>
        <source>Sushi Zanmai dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="724"/>
        <source>Konbini snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="726"/>
        <source>Apartment 4B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="728"/>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="731"/>
        <source>House to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="732"/>
        <source>Shared bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="733"/>
        <source>House rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="734"/>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="736"/>
        <source>Pay November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="737"/>
        <source>Call plumber about kitchen sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="738"/>
        <source>Restock cleaning supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="739"/>
        <source>Take out recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="740"/>
        <source>Renew internet contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="742"/>
        <source>November rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="743"/>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="744"/>
        <source>Electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="745"/>
        <source>Groceries run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="746"/>
        <source>Book Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="748"/>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="751"/>
        <source>Reading list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="752"/>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="754"/>
        <source>Meetup prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="755"/>
        <source>Book fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="756"/>
        <source>Pick December book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="757"/>
        <source>Book the room for Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="758"/>
        <source>Send invites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="759"/>
        <source>Order snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="761"/>
        <source>Room hire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="762"/>
        <source>Book club snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/SpacesManager.cpp" line="763"/>
        <source>New kettle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <location filename="../src/TodoManager.cpp" line="395"/>
        <source>Untitled list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="496"/>
        <source>Lisbon trip prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="497"/>
        <source>Renew passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="498"/>
        <source>Book flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="499"/>
        <source>Reserve the apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="500"/>
        <source>Buy travel insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="501"/>
        <source>Exchange some cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="502"/>
        <source>Plan the day trip to Sintra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="503"/>
        <source>Pack chargers and adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="504"/>
        <source>Share the itinerary with everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="505"/>
        <source>Flat chores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="506"/>
        <source>Pay the electricity bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="507"/>
        <source>Take out the recycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="508"/>
        <source>Descale the kettle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="509"/>
        <source>Water the plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="511"/>
        <source>Finish chapter 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="512"/>
        <source>Pick next month&apos;s book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoManager.cpp" line="513"/>
        <source>Bring snacks for the meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <location filename="../src/TodoTaskModel.cpp" line="322"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoTaskModel.cpp" line="324"/>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TodoTaskModel.cpp" line="326"/>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <location filename="../src/TripManager.cpp" line="137"/>
        <source>Untitled trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="161"/>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="181"/>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="740"/>
        <source>Portugal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="740"/>
        <source>Lisbon &amp; Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="741"/>
        <source>LHR → LIS · TAP TP1351</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="742"/>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="743"/>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="744"/>
        <source>Casa do Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="744"/>
        <source>Check-in · 3 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="745"/>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="746"/>
        <source>Dinner at Taberna da Rua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="746"/>
        <source>Alfama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="747"/>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="748"/>
        <source>Belém Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="748"/>
        <source>Belém waterfront</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="749"/>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="750"/>
        <source>Custard tarts in Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="750"/>
        <source>Rua de Belém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="751"/>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="752"/>
        <source>Tram 28 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="752"/>
        <source>From Martim Moniz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="753"/>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="754"/>
        <source>Alfa Pendular to Porto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="755"/>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="756"/>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="757"/>
        <source>Ribeira Guesthouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="757"/>
        <source>Check-in · 4 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="758"/>
        <source>Luggage can be left from 10:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="759"/>
        <source>Livraria Lello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="759"/>
        <source>Rua das Carmelitas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="760"/>
        <source>Voucher counts towards a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="761"/>
        <source>Port cellar tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="761"/>
        <source>Vila Nova de Gaia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="762"/>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="765"/>
        <source>Barcelona Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="765"/>
        <source>Barcelona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="766"/>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="767"/>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="768"/>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="769"/>
        <source>Hotel Casa Gòtica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="769"/>
        <source>Check-in · 2 nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="770"/>
        <source>Late check-in confirmed by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="771"/>
        <source>Walk up Montjuïc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="771"/>
        <source>From Plaça d&apos;Espanya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="772"/>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="773"/>
        <source>Tapas in El Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="773"/>
        <source>Carrer de Montcada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="774"/>
        <source>No bookings; put names down early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="776"/>
        <source>Copenhagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="777"/>
        <source>LHR → CPH · SAS SK502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="778"/>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="779"/>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="780"/>
        <source>Canal tour from Nyhavn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="780"/>
        <source>Nyhavn quay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/TripManager.cpp" line="781"/>
        <source>Open boats; take a jacket.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
