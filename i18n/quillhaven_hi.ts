<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>उड़ान</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>ट्रेन</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>आवास</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>खाना</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>परिवहन</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>दिन %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>गतिविधि बदलें</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>गतिविधि जोड़ें</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>नाम दें, दिन चुनें, फिर बुकिंग की जानकारी जोड़ें।</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>आप क्या करेंगे?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>कहाँ · छोटा विवरण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>दिन और समय</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>बुकिंग नंबर (वैकल्पिक)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>याद रखने लायक कुछ भी (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>नोट स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>खाना</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>परिवहन</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>होटल</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>उड़ान</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>ख़र्च बदलें</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>ख़र्च जोड़ें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>ख़र्च सेव करें</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>यह किस लिए था?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>विनिमय दर</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>किसने भुगतान किया</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>कई लोग</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>%1 ने भुगतान किया</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>भुगतान कुल राशि के बराबर हैं।</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>भुगतानों का जोड़ %1 होना चाहिए — अभी %2 है।</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>सटीक</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>हिस्से</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>बँटवारा</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>%1 की राशि</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>%1 बाँटना बाकी है</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>कुल से %1 ज़्यादा</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>कम से कम एक व्यक्ति चुनें</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>ख़र्च स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>%1 द्वारा भुगतान की गई राशि</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>%1 के साथ बाँटें</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>विकल्प स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>तारीख़ तय करें</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>तारीख़ चुनें</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>तारीख़ हटाएँ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 चुना गया</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>तारीख़ हटाएँ: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>डेटाबेस उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>पहले आपके मौजूदा डेटा का बैकअप नहीं बन सका, इसलिए कुछ नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>डेटाबेस व्यस्त है। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>वापस लाना नहीं हो सका (%1)। आपका डेटा नहीं बदला गया।</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>डायलॉग स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>यात्राएँ</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>हमेशा के लिए मिटाएँ?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>“%1” हमेशा के लिए मिट जाएगा। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>सेटिंग्स पर वापस</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>कुछ भी आर्काइव नहीं है</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>आप जो स्पेस, यात्राएँ, बजट, सूचियाँ और नोट आर्काइव करते हैं, वे यहाँ दिखते हैं।</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 वापस लाएँ</translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation>%1 हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>आज अपने-आप मिट जाएगा</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>1 दिन में अपने-आप मिट जाएगा</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>आर्काइव किए गए आइटम हर जगह छिपे रहते हैं। %n दिन बाद वे हमेशा के लिए मिट जाते हैं।</numerusform>
            <numerusform>आर्काइव किए गए आइटम हर जगह छिपे रहते हैं। %n दिन बाद वे हमेशा के लिए मिट जाते हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>%n दिन में अपने-आप मिट जाएगा</numerusform>
            <numerusform>%n दिन में अपने-आप मिट जाएगा</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>आर्काइव स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>कोई नहीं</translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>भुगतान: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation>इस डिवाइस में Windows Hello हार्डवेयर नहीं है।</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>इसे यहाँ इस्तेमाल करने के लिए Windows सेटिंग्स में Windows Hello सेट अप करें।</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>इस डिवाइस पर नीति के कारण Windows Hello बंद है।</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>Windows Hello व्यस्त है। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Windows Hello की बहुत ज़्यादा कोशिशें हो गईं।</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>Windows Hello रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>Windows Hello आपकी पहचान नहीं कर सका।</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>बायोमेट्रिक जाँच विफल रही।</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>नया नोट</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>इसे एक नाम दें।</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>नई चेकलिस्ट</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>नया यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>यात्रा का नाम और तारीख़ें तय करें।</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>नई ख़र्च बही</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>बही को नाम दें और चुनें कि कर्ज़ कैसे चुकाए जाएँ।</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>जुड़ा हुआ बजट</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>नया ब्लॉक</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>ब्लॉक बदलें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>मंज़िल</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>कहाँ जाना है? (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>शुरू की तारीख़</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>शुरुआत (वैकल्पिक)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>अंत की तारीख़</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>अंत (वैकल्पिक)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>अंत की तारीख़ शुरू की तारीख़ से पहले है।</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>कर्ज़ सरल करें</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>सदस्यों के बीच सबसे कम भुगतानों में हिसाब चुकाएँ।</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>इसके बाद पहला ख़र्च जोड़ें</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>बदलें…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>ब्लॉक %1 का शीर्षक</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>स्पेस से जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>यह ब्लॉक</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” हटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>यात्रा ख़ुद यात्रा प्लानर में बनी रहती है।</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>सूची ख़ुद ‘काम की सूचियाँ’ पेज पर बनी रहती है।</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>बजट ख़ुद बजट पेज पर बना रहता है।</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>नोट ख़ुद ‘नोट’ पेज पर बना रहता है।</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>“%1” इस स्पेस से हटा दिया जाएगा।</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>स्पेस से जोड़ हटाएँ?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>आर्काइव किया गया नोट</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>यह नोट आर्काइव है या मिटा दिया गया है। इसे सेटिंग्स → आर्काइव से वापस लाएँ।</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>“%1” आर्काइव है या मिटा दिया गया है। इसे सेटिंग्स → आर्काइव से वापस लाएँ।</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>“%1” अभी इस डिवाइस पर नहीं पहुँचा है।</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Alt+ऊपर ऐरो और Alt+नीचे ऐरो से ब्लॉक खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>डैशबोर्ड</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>यात्राएँ</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>यात्रा प्लानर</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation>हिसाब बराबर</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>%1 मिलना है</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>%1 देना है</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>%1 मिलना है</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>%1 देना है</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>भुगतान: %1 → %2</translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation>सरल किया गया कर्ज़</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 से %2 को भुगतान</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>सबका हिसाब बराबर है 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>हर बकाया चुकाने वाले सबसे कम भुगतान देखने के लिए “कर्ज़ सरल करें” चालू करें।</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>हर बकाया चुकाने वाले सबसे कम भुगतान दर्ज करता है।</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>बकाया स्क्रॉल करें</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>आपसे %1 को भुगतान</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 से आपको भुगतान</translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation>स्पेस से जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>बजट खोलें</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>यह बजट आर्काइव है या मिटा दिया गया है। इसे सेटिंग्स → आर्काइव से वापस लाएँ।</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 का भुगतान हो गया</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>कुछ बाकी नहीं</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 प्रविष्टि</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n प्रविष्टि</numerusform>
            <numerusform>%n प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n प्रविष्टि बाकी</numerusform>
            <numerusform>%n प्रविष्टियाँ बाकी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>ख़र्च का ब्योरा</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>श्रेणी के अनुसार</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>व्यक्ति के अनुसार</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>ख़र्च में हर व्यक्ति का हिस्सा; “भुगतान” वह है जो उन्होंने दिया।</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>हर श्रेणी का कुल ख़र्च। हिसाब चुकाने वाले भुगतान नहीं गिने जाते।</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>भुगतान %1</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>हिस्सा %1 · भुगतान %2 · कुल का %3</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · कुल %3 में से %2</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>पैसा कहाँ जाता है, यह देखने के लिए कोई ख़र्च जोड़ें।</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>भुगतान: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>कल, %1</translation>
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
        <translation>%1 ने भुगतान किया · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>%1 ने भुगतान किया</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>किसी ने भुगतान नहीं किया</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>बँटवारा नहीं</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>% से बँटवारा</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>हिस्सों से बँटवारा</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>कीमत से बँटवारा</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>हिसाब बराबर</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>समय निकल चुका · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>%1 तक देना है</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>ब्योरा दिखाएँ</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>अगला: %1 · %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>अगला: %1</translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation>हर व्यक्ति %1</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>%n में बँटवारा</numerusform>
            <numerusform>%n लोगों में बँटवारा</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>हर हफ़्ते</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>हर %n हफ़्ते</numerusform>
            <numerusform>हर %n हफ़्ते</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>हर महीने</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>हर %n महीने</numerusform>
            <numerusform>हर %n महीने</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>हर साल</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>हर %n साल</numerusform>
            <numerusform>हर %n साल</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>आपने भुगतान किया</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>आपने भुगतान किया · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>“%1” का भुगतान हो गया मार्क किया गया</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>“%1” का भुगतान बाकी मार्क किया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>ख़र्च बदलें</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>भुगतान बाकी मार्क करें</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>भुगतान हो गया मार्क करें</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>दोहराना बंद करें</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>ख़र्च मिटाएँ</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>बजट आर्काइव करें</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 प्रविष्टि</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n प्रविष्टि</numerusform>
            <numerusform>%n प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 सदस्य</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n सदस्य</numerusform>
            <numerusform>%n सदस्य</numerusform>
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
        <translation>बिना शीर्षक बजट</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>सेव नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>चुकता भुगतान साफ़ करें?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>कर्ज़ सरल करें</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>कम भुगतान, वही बकाया।</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>“कर्ज़ सरल करें” हर व्यक्ति के दिए गए पैसे को उसके देने वाले पैसे से मिलाता है, फिर पूरे ग्रुप का हिसाब चुकाने के लिए सबसे कम भुगतान निकालता है। सबके एक-दूसरे को पैसे लौटाने के बजाय, आमतौर पर बस एक या दो ट्रांसफ़र काफ़ी होते हैं।</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>इसे चालू करने से सिर्फ़ “बकाया देखें” में दिखने वाली जानकारी बदलती है। जब तक आप वहाँ “कर्ज़ सरल करें और हिसाब चुकाएँ” की पुष्टि नहीं करते, कोई पैसा नहीं जाता।</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ख़र्च</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>चुकता भुगतान</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>फैलाया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>समेटा गया</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>चुकता भुगतान (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>आने वाले</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>अभी कोई ख़र्च नहीं</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>किसने भुगतान किया और किसे देना है, यह ट्रैक करने के लिए पहला ख़र्च दर्ज करें।</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ ख़र्च जोड़ें</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>चुकता भुगतान साफ़ करें</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>इतिहास देखें</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>अभी कोई सदस्य नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>आपको देना है</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>हिसाब चुकाने के लिए</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>कुछ नहीं देना</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>आपको मिलना है</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>आपको वापस मिलेगा</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>आपको कुछ नहीं मिलना</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>कुल ख़र्च</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>बकाया</translation>
    </message>
    <message>
        <source>View balances</source>
        <translation>बकाया देखें</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>हिसाब चुकाएँ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>स्पेस (%1 में)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>स्पेस में जोड़ें…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>बकाया का सारांश कॉपी करें</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>सारांश कॉपी हो गया — इसे किसी भी चैट में पेस्ट करें।</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>सारांश कॉपी नहीं हो सका।</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>ख़र्च CSV के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सेव किया गया</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>CSV फ़ाइल नहीं लिखी जा सकी।</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>दर्ज किया गया भुगतान हटा दिया जाता है, इसलिए बकाया फिर से उतना हो जाता है जितना अभी देना बाकी है।</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>दर्ज किया गया %n भुगतान हटा दिया जाता है, इसलिए बकाया फिर से उतना हो जाता है जितना अभी देना बाकी है।</numerusform>
            <numerusform>दर्ज किए गए सभी %n भुगतान हटा दिए जाते हैं, इसलिए बकाया फिर से उतना हो जाता है जितना अभी देना बाकी है।</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 प्रविष्टि</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n प्रविष्टि</numerusform>
            <numerusform>%n प्रविष्टियाँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>बजट स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>बिना शीर्षक बजट</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>सदस्य %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>बकाया:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 को %2 देना है</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  %1 को %2 मिलना है</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 का हिसाब बराबर है</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>सबका हिसाब बराबर है।</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>हिसाब चुकाने के लिए:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 से %2 को %3 का भुगतान</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Quillhaven से शेयर किया गया</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>कुल ख़र्च: %1 (1 ख़र्च)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>कुल ख़र्च: %1 (%n ख़र्च)</numerusform>
            <numerusform>कुल ख़र्च: %1 (%n ख़र्च)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>प्रतिशत से</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>हिस्सों से</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>सटीक राशि से</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>हिसाब बराबर</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>%1 मिलना है</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>%1 देना है</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>%1 मिलना है</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>%1 देना है</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” हटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” आर्काइव किया गया</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>%1 ने एक भुगतान दर्ज किया</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 ने “%2” जोड़ा</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>%1 ने भुगतान किया</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>अभी तक कुछ नहीं जोड़ा गया है।</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>आपने अभी तक यहाँ कुछ नहीं जोड़ा है।</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>किसी और ने अभी तक यहाँ कुछ नहीं जोड़ा है।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>बजट का इतिहास</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>इतिहास · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>सभी बजट में जोड़ी गई हर चीज़।</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>इस बजट में जोड़ी गई हर चीज़।</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>यह प्रविष्टि मिटाएँ — आप इसे पूर्ववत कर सकते हैं</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” मिटाया गया</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>प्रविष्टि मिटाई गई</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>ख़ारिज करें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>मेरे द्वारा</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>दूसरों के द्वारा</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>नया बजट</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>नाम दें और चुनें कि इसमें कौन शामिल है।</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>बजट बनाएँ</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>बजट का नाम (वैकल्पिक)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>बजट के सदस्य</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>इस बजट में लोगों को खोजें और जोड़ें।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>यहाँ %1 का बकाया अभी बाकी है। हिसाब बराबर होने तक वे बकाया और “हिसाब चुकाएँ” में बने रहेंगे।</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>बजट का नाम बदलें</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>बजट का नाम</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>नाम ख़ाली छोड़ने पर पहला ख़र्च ही बजट का शीर्षक बन जाएगा।</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ बजट</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ नया बजट</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>इतिहास देखें</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>हाल में अपडेट किए गए</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>नाम (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>बजट खोजें…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>अभी कोई बजट नहीं</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>किसी यात्रा, अपने घर या किसी भी साझा चीज़ का ख़र्च ट्रैक करें।</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>सभी बजट में बकाया</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>ब्योरे के लिए किसी व्यक्ति पर टैप करें</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>1 बजट में</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>सभी बजट में बकाया: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>किसी बजट में शामिल नहीं।</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>ग्रुप का बकाया</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>किसे किसको देना है — सबसे कम भुगतानों के साथ।</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>इस बजट में किसे किसको देना है।</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>कर्ज़ सरल करें और हिसाब चुकाएँ</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>हिस्से</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>हिस्से</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>यह ख़र्च अब मौजूद नहीं है — आपके बदलाव सेव नहीं हुए</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>ख़र्च बदलें</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>ख़र्च जोड़ें</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>चुनें कि किसने भुगतान किया और इसमें कौन हिस्सेदार है।</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>week</source>
        <translation>हफ़्ते</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>हफ़्ते</translation>
    </message>
    <message>
        <source>month</source>
        <translation>महीने</translation>
    </message>
    <message>
        <source>months</source>
        <translation>महीने</translation>
    </message>
    <message>
        <source>year</source>
        <translation>साल</translation>
    </message>
    <message>
        <source>years</source>
        <translation>साल</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>यह किस लिए था?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>विनिमय दर</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>भुगतान की तारीख़</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>आख़िरी तारीख़ (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>भुगतान की तारीख़</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>आख़िरी तारीख़</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>दोहराव</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>दोहराव</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>हर हफ़्ते</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>हर महीने</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>हर साल</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>कब तक (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>हर</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>दोहराने का अंतराल</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>किसने भुगतान किया</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>कई लोग</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>%1 ने भुगतान किया</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>भुगतान कुल राशि के बराबर हैं।</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>भुगतानों का जोड़ %1 होना चाहिए — अभी %2 है।</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>किनमें बाँटें</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>बराबर बाँटें</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>अलग-अलग बाँटें</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>बँटवारा नहीं — %1 भुगतान करने वाले का ही रहेगा</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n व्यक्ति · हर व्यक्ति %1</numerusform>
            <numerusform>%n लोग · हर व्यक्ति %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>%1 का हिस्सा</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>प्रतिशत का जोड़ 100% है।</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>प्रतिशत का जोड़ 100% होना चाहिए — अभी %1% है।</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>कुल हिस्से: %1 — हर व्यक्ति कुल राशि में से अपने हिस्से का भुगतान करता है।</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>कीमतों का जोड़ कुल राशि के बराबर है।</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>कीमतों का जोड़ %1 होना चाहिए — अभी %2 है।</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>बाँटने के लिए कम से कम एक व्यक्ति चुनें।</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>किसने भुगतान किया</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>किनमें बँटा</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>बँटवारा</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>भुगतान की तारीख़</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>आख़िरी तारीख़</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>चुकता</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>ख़र्च का ब्योरा</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>हिसाब चुकाने से पहले इस बजट में किसी और को जोड़ें।</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>वह व्यक्ति चुनें जिसके साथ आप हिसाब चुका रहे हैं।</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>इस बजट में %1 को %2 मिलना है।</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>इस बजट में %1 को %2 देना है।</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%2 में %1 का हिसाब पहले से बराबर है।</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>आप %1 को %2 दे रहे हैं।</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 आपको %2 दे रहे हैं।</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>यह बाकी %1 से ज़्यादा है — बकाया उलट जाएगा।</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>भुगतान: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>हिसाब चुकाएँ</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>आपके और किसी दूसरे व्यक्ति के बीच हुआ भुगतान दर्ज करें।</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>भुगतान दर्ज करें</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>दिशा बदलें</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>व्यक्ति</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>व्यक्ति चुनें</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>%n बजट में</numerusform>
            <numerusform>%n बजट में</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>%1 द्वारा भुगतान की गई राशि</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>%1 के साथ बाँटें</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>प्रतिशत</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>यह प्रविष्टि मिटाएँ: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>यह ख़र्च सेव नहीं हो सका।</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>यहाँ %1 का बकाया अभी बाकी है। हिसाब बराबर होने तक वे बकाया और “हिसाब चुकाएँ” में बने रहेंगे।</numerusform>
            <numerusform>यहाँ %1 का बकाया अभी बाकी है। हिसाब बराबर होने तक वे बकाया और “हिसाब चुकाएँ” में बने रहेंगे।</numerusform>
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
        <translation>इतिहास स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>बजट सूची स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>ChecklistBlock</name>
    <message>
        <source>Checklist</source>
        <translation>चेकलिस्ट</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>कोई भी</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” मिटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2 में से %1 पूरे</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>काम जोड़ें…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>आख़िरी तारीख़ (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>काम किसे सौंपें</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरे हुए</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>फैलाया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>समेटा गया</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>पूरे हुए (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>Quillhaven अचानक बंद हो गया</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>इसके लिए हमें खेद है।</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>सपोर्ट बंडल बनाएँ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>सपोर्ट बंडल में ऐप का लॉग (पासवर्ड, टोकन, ई-मेल पते और पिन हटाकर), क्रैश रिपोर्ट, वर्ज़न की जानकारी और पिन के बिना आपकी सेटिंग्स होती हैं। अपने-आप कुछ नहीं भेजा जाता।</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>%1 में सेव किया गया — सपोर्ट से संपर्क करते समय यह फ़ोल्डर अटैच करें।</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>सपोर्ट बंडल नहीं बन सका।</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>%1 की दरें</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>मुख्य आँकड़े</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>यात्रा, काम, ख़र्च और बकाया एक नज़र में</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>आने वाली यात्रा</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>आपकी अगली यात्रा और यात्रा कार्यक्रम की प्रगति</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>चुकाए गए बनाम कुल बिल</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>अगले बाकी काम</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>हाल के अपडेट</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>आपके सभी स्पेस के ताज़ा अपडेट</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>आपके स्पेस</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>हर स्पेस के शॉर्टकट</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>हाल के अपडेट</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>ताज़ा अपडेट</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>स्पेस खोलें</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 ब्लॉक · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>अभी कोई अपडेट नहीं — शुरू करने के लिए एक स्पेस बनाएँ।</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n ब्लॉक · %1</numerusform>
            <numerusform>%n ब्लॉक · %1</numerusform>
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
        <translation>बजट</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>अभी कोई बिल नहीं</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>बजट देखें</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>ताज़ा: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>अभी कोई ख़र्च नहीं</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>1 बिल में दर्ज</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>%n बिल में दर्ज</numerusform>
            <numerusform>%n बिलों में दर्ज</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>ऐरो कुंजियों से कार्ड खिसकाएँ</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation>डैशबोर्ड कस्टमाइज़ करें</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>कार्ड दिखाएँ या छिपाएँ, फिर उनका क्रम बदलने के लिए हैंडल खींचें।</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>कार्ड खिसकाने के लिए हैंडल खींचें</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>कार्ड का क्रम बदलने या दिखने वाले कार्ड चुनने के लिए डैशबोर्ड बदलें</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>कस्टमाइज़ करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>डैशबोर्ड बदलें</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>कोई कार्ड नहीं दिख रहा। कार्ड जोड़ने के लिए “डैशबोर्ड बदलें” → “कस्टमाइज़ करें” चुनें।</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>आपके स्पेस</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>स्पेस खोलें</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 स्पेस</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n स्पेस</numerusform>
            <numerusform>%n स्पेस</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 ब्लॉक</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ब्लॉक</numerusform>
            <numerusform>%n ब्लॉक</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 सदस्य</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n सदस्य</numerusform>
            <numerusform>%n सदस्य</numerusform>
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
        <translation>आने वाली यात्रा</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>अभी कोई यात्रा नहीं</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>बाकी काम</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>ग्रुप का ख़र्च</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 ख़र्च</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Balance · %1</source>
        <translation>बकाया · %1</translation>
    </message>
    <message>
        <source>Space balance</source>
        <translation>स्पेस का बकाया</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>आपको मिलना है</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>आपको देना है</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>सारा हिसाब बराबर</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n काम पूरा हुआ</numerusform>
            <numerusform>%n काम पूरे हुए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n ख़र्च</numerusform>
            <numerusform>%n ख़र्च</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>आपके सभी स्पेस में</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>काम देखें</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>समय निकल चुका · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>इस सूची के सारे काम पूरे हो गए — बहुत बढ़िया! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>करने को कुछ नहीं बचा — बहुत बढ़िया! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n काम बाकी</numerusform>
            <numerusform>%n काम बाकी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>आने वाली यात्रा</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>अभी कोई यात्रा नहीं</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>यात्रा खोलें</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>यात्रा प्लान करें</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>यात्रा कार्यक्रम तैयार</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>यात्रा प्लान करें</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>बजट शुरू करें</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>नई काम की सूची</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>नोट लिखें</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Quillhaven में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>ज़िंदगी के साथियों के साथ ख़र्च बाँटें, यात्राएँ प्लान करें और काम की सूचियाँ शेयर करें। एक स्पेस से शुरुआत करें, फिर जो चाहिए वह जोड़ें।</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>अपना पहला स्पेस बनाएँ</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>या सीधे यहाँ जाएँ</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता मिटाएँ</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>मिटाया जा रहा है…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>खाता मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>अपना खाता हमेशा के लिए मिटाएँ?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>आपका खाता, उसके डिवाइस, ग्रुप की सदस्यताएँ और उन ग्रुप का एन्क्रिप्टेड डेटा, जिनमें कोई और सदस्य नहीं है, सर्वर से मिटा दिए जाते हैं। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>इससे आपका Quillhaven खाता और सर्वर पर उसका डेटा हमेशा के लिए मिट जाता है। आपके शेयर किए गए आइटम उन लोगों के पास बने रहते हैं जो अब भी उनसे जुड़े हैं।</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>मेरा डेटा इस डिवाइस पर रखें</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>यह यहीं रहेगा और अतिथि के रूप में इस्तेमाल हो सकेगा</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>यह भी मिट जाएगा और ऐप फिर से शुरू होगा</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>पुष्टि के लिए %1 टाइप करें</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>सेव नहीं हो सका — आइटम बदल गया है</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>ख़र्च</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” मिटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ ख़र्च जोड़ें</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>ग्रुप का ख़र्च</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>आपका बकाया</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>आपको मिलना है</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>आपको देना है</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>सारा हिसाब बराबर</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>बकाया और हिसाब चुकाना</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>कर्ज़ सरल करें</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>हिसाब चुकाएँ</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>बकाया और उन्हें चुकाने के सबसे कम भुगतान।</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>किसे कितना देना है या मिलना है।</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>मेरे भुगतान दर्ज करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>सभी %1 दिखाएँ</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 लेन-देन</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n लेन-देन</numerusform>
            <numerusform>%n लेन-देन</numerusform>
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
        <translation>%1 ने भुगतान किया · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>आपका हिस्सा %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>ख़र्च बदलें</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>भुगतान मिटाएँ</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>ख़र्च मिटाएँ</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>आपने भुगतान किया · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>सब कुछ मिटाकर रीसेट करें?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>Quillhaven अतिथि का भूला हुआ पिन वापस नहीं ला सकता। रीसेट करने से इस डिवाइस के सभी स्पेस, बजट, यात्राएँ, सूचियाँ, नोट और लोग मिट जाते हैं, पिन और ऐप लॉक हट जाते हैं, और इसे पूर्ववत नहीं किया जा सकता। अगर आप ऐप को किसी और तरीके से अनलॉक कर सकते हैं, तो पहले बैकअप एक्सपोर्ट करें।</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>मिटाएँ और रीसेट करें</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>रीसेट नहीं हो सका — कुछ नहीं बदला गया।</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>नया पिन चुनें</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>पिन भूल गए?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>नया 4 अंकों का पिन डालें</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>पुष्टि के लिए वही पिन फिर से डालें</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>नया पिन सेट करने के लिए पुष्टि करें कि यह आप ही हैं</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>इस डिवाइस पर पिन वापस पाने का कोई तरीका नहीं है</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>ऐप रीसेट करें…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>आप Quillhaven अतिथि के रूप में इस्तेमाल कर रहे हैं, इसलिए यह साबित करने का कोई तरीका नहीं कि डेटा आपका है। वापस अंदर जाने का एक ही तरीका है: ऐप रीसेट करना। इससे इस डिवाइस पर रखा सारा डेटा मिट जाता है और ऐप लॉक बंद हो जाता है।</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>साइन इन किए हुए खाते दोबारा साइन इन करके अपना डेटा वापस पा सकते हैं।</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>नया पिन चुनने के लिए %1 का पासवर्ड डालें।</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>खाते का पासवर्ड</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>Google, Microsoft या Apple से साइन अप किया था? तो उसी से पुष्टि करें:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>%1 के साथ जारी रखें</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>पिन मेल नहीं खाए — फिर से शुरू करें</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>ग्रिड व्यू</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>लिस्ट व्यू</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>दिशा बदलें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>एक हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>बोल्ड</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>इटैलिक</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>अंडरलाइन</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>बुलेट वाली सूची</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>फैलाएँ</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>समेटें</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>%1 के और विकल्प</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 बदलें</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 मिटाएँ</translation>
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
        <translation>आइकन %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>यात्राएँ</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>मौजूदा डेटा बदल दें?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>इस डिवाइस की हर चीज़ — स्पेस, बजट, यात्राएँ, सूचियाँ, नोट और लोग — इस बैकअप की सामग्री से बदल दी जाएगी। उससे पहले आपके मौजूदा डेटा का बैकअप Documents फ़ोल्डर में सेव किया जाता है।</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>बैकअप वापस लाया गया। आपका पिछला डेटा यहाँ सेव किया गया: %1</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Quillhaven बैकअप चुनें</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Quillhaven बैकअप (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>बैकअप से वापस लाएँ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 एक्सपोर्ट किया गया</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>आपका पिन, ऐप लॉक और साइन इन बैकअप में शामिल नहीं होते और जैसे हैं वैसे ही रहते हैं।</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>आप साइन इन रहेंगे: आपके खाते के आइटम अगले सिंक के साथ लौट आएँगे, वापस लाए गए आइटम के साथ-साथ।</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>आपका बैकअप वापस लाया जा रहा है…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>अगर आपने इस डिवाइस पर किसी खाते का इस्तेमाल किया है, तो उसके आइटम खाते में रहेंगे और दोबारा साइन इन करने पर लौट आएँगे, वापस लाए गए आइटम के साथ-साथ।</translation>
    </message>
</context>
<context>
    <name>ImportPopupPicker</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>एक फ़ोल्डर ऊपर</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>इस फ़ोल्डर में चुनने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>फ़ाइलें स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>दिखाई गई फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>जुड़ने का 1 अनुरोध</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>दूसरे लोगों ने आपके साथ जो आइटम शेयर किए</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>कोई अनुरोध बाकी नहीं है।</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 आपके साथ एक %2 शेयर करना चाहते हैं।</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>स्वीकार करने पर आइटम आपके पेजों में जुड़ जाता है। इसे सेटिंग्स → गोपनीयता → ग्रुप में जुड़ना में बदलें।</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>जुड़ने का %n अनुरोध</numerusform>
            <numerusform>जुड़ने के %n अनुरोध</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO: कंपनी या डेवलपर का नाम]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO: सपोर्ट का संपर्क ई-मेल]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO: लागू होने की तारीख़]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO: लागू क़ानून और क्षेत्राधिकार]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO: delete-account.html का सार्वजनिक URL]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>हम कौन हैं</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>Quillhaven %1 द्वारा उपलब्ध कराया जाता है। आप हमसे %2 पर संपर्क कर सकते हैं। यह नीति बताती है कि ऐप आपकी जानकारी के साथ क्या करता है। यह %3 से लागू है।</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>आपके डिवाइस पर रखा गया डेटा</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>आपके स्पेस, ख़र्च, बजट, यात्राएँ, काम की सूचियाँ, नोट और लोग आपके डिवाइस पर एक डेटाबेस में रहते हैं। खाते के बिना कुछ भी डिवाइस से बाहर नहीं जाता। आपका पिन सिर्फ़ सॉल्टेड हैश के रूप में रखा जाता है। बायोमेट्रिक अनलॉक ऑपरेटिंग सिस्टम संभालता है; Quillhaven को कभी भी फ़िंगरप्रिंट या चेहरे का डेटा नहीं मिलता।</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>वैकल्पिक खाता और सिंक</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>खाता होने पर आपका ई-मेल पता, नाम और रंग, आपके डिवाइसों की पब्लिक कुंजियों और आपके ग्रुप के साथ, Quillhaven सर्वर (PocketBase) पर रखे जाते हैं। स्पेस, बजट, यात्राएँ, सूचियाँ और नोट अपलोड होने से पहले आपके डिवाइस पर एक ग्रुप कुंजी से एंड-टू-एंड एन्क्रिप्ट किए जाते हैं, इसलिए सर्वर सिर्फ़ ऐसा डेटा रखता है जिसे वह पढ़ नहीं सकता। जिन लोगों के साथ आप कोई आइटम शेयर करते हैं, वे उसे पढ़ सकते हैं। Google, Microsoft या Apple से साइन इन करने पर सिर्फ़ वही नाम और ई-मेल पता शेयर होता है जो वह सेवा देती है।</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>इस्तेमाल के गुमनाम आँकड़े</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>डिफ़ॉल्ट रूप से बंद। जब &quot;इस्तेमाल के गुमनाम आँकड़े शेयर करें&quot; चालू होता है, तो ऐप कितनी बार शुरू हुआ और कौन-सा पेज खोला गया जैसी मोटी गिनतियाँ ऐप के वर्ज़न और प्लैटफ़ॉर्म के साथ भेजी जाती हैं — आपके खाते, आपकी सामग्री या किसी पहचानकर्ता के बिना। आप इसे कभी भी बंद कर सकते हैं।</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>डायग्नॉस्टिक्स और सपोर्ट</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>लॉग और क्रैश रिपोर्ट आपके डिवाइस पर ही रहते हैं, और उनसे पासवर्ड, टोकन, कुंजियाँ, ई-मेल पते और पिन हटा दिए जाते हैं। वे डिवाइस से सिर्फ़ उस सपोर्ट बंडल में बाहर जाते हैं जिसे आप ख़ुद भेजते हैं।</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>विनिमय दरें</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>मुद्राएँ बदलने के लिए ऐप किसी दर देने वाली सेवा से सार्वजनिक विनिमय दरें माँग सकता है। इन अनुरोधों में उससे ज़्यादा कोई निजी डेटा नहीं होता जितना कोई भी इंटरनेट अनुरोध बताता है, जैसे आपका IP पता।</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>आपके विकल्प और अधिकार</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>आप सब कुछ एक्सपोर्ट कर सकते हैं (सेटिंग्स → डेटा), उसे वापस ला सकते हैं, इस डिवाइस पर मिटा सकते हैं (सेटिंग्स → डेटा → रीसेट करें) और अपना खाता उसके सर्वर डेटा के साथ मिटा सकते हैं (सेटिंग्स → क़ानूनी → खाता मिटाएँ, या %1 पर)। आप कहाँ रहते हैं, इसके आधार पर आपके और भी अधिकार हो सकते हैं, जैसे डेटा तक पहुँच, सुधार और किसी निगरानी प्राधिकरण से शिकायत। %2 पर लिखें।</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>डेटा रखने की अवधि</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>खाते का डेटा तब तक रखा जाता है जब तक आप खाता नहीं मिटाते। खाता मिटाने से आपकी प्रोफ़ाइल, डिवाइस, सदस्यताएँ, न्योते और उन ग्रुप के एन्क्रिप्टेड रिकॉर्ड मिट जाते हैं जिनमें कोई और सदस्य नहीं है।</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>बच्चे</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>Quillhaven 13 साल से कम उम्र के बच्चों के लिए, या आपके देश की न्यूनतम उम्र से कम के लोगों के लिए नहीं है।</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>बदलाव</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>हम इस नीति को अपडेट कर सकते हैं। ऐसा होने पर ऊपर दी गई लागू होने की तारीख़ बदल जाती है।</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>सहमति</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>Quillhaven का इस्तेमाल करके आप इन शर्तों को स्वीकार करते हैं। यह ऐप %1 द्वारा उपलब्ध कराया जाता है, जिनसे आप %2 पर संपर्क कर सकते हैं। ये शर्तें %3 से लागू हैं।</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>ऐप क्या करता है</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>Quillhaven साझा ख़र्च ट्रैक करता है, यात्राएँ प्लान करता है और सूचियाँ व नोट रखता है। बकाया और चुकता भुगतान आपकी दर्ज की गई जानकारी से किए गए हिसाब हैं; ऐप कोई पैसा नहीं भेजता।</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>आपका डेटा और ज़िम्मेदारियाँ</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>आप जो दर्ज करते हैं उसकी सटीकता, अपने डिवाइस और पिन को सुरक्षित रखने, और अपने बैकअप (सेटिंग्स → डेटा → एक्सपोर्ट करें) की ज़िम्मेदारी आपकी है। पिन भूल जाने वाला अतिथि सिर्फ़ ऐप रीसेट करके ही वापस अंदर जा सकता है, जिससे डिवाइस का डेटा मिट जाता है।</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>खाते और शेयरिंग</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>अपनी साइन इन जानकारी गोपनीय रखें। आप जिन लोगों के साथ आइटम शेयर करते हैं, वे उन्हें पढ़ सकते हैं। ऐप का इस्तेमाल ग़ैरक़ानूनी काम के लिए या किसी को परेशान करने के लिए न करें।</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>कोई वारंटी नहीं</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>ऐप जैसा है वैसा ही, बिना किसी वारंटी के उपलब्ध कराया जाता है। क़ानून जहाँ तक अनुमति देता है, खोए हुए डेटा, गलत हिसाब या अप्रत्यक्ष नुकसान की कोई ज़िम्मेदारी नहीं ली जाती।</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>इस्तेमाल बंद करना</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>आप कभी भी ऐप का इस्तेमाल बंद करके अपना खाता मिटा सकते हैं। सेवा का दुरुपयोग करने वाले खाते निलंबित किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>लागू क़ानून</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>ये शर्तें %1 के अधीन हैं।</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>हम इन शर्तों को अपडेट कर सकते हैं। बदलाव के बाद ऐप का इस्तेमाल करने का मतलब है कि आप नई शर्तें स्वीकार करते हैं।</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>इस्तेमाल की शर्तें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>काम की सूची जोड़ें</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>यात्रा जोड़ें</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>बजट जोड़ें</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>नोट जोड़ें</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>यह अपने पेज पर भी बना रहता है। ब्लॉक के ⋯ मेन्यू से कभी भी इसका जोड़ हटाएँ।</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>अभी जोड़ने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>बिना शीर्षक</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>इस स्पेस में</translation>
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
        <translation>फ़िंगरप्रिंट / फ़ेस अनलॉक</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>बहुत ज़्यादा कोशिशें — %1 में फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>गलत पिन — फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>बायोमेट्रिक अनलॉक उपलब्ध नहीं है — अपना पिन डालें</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>Quillhaven लॉक है</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>%1 से अनलॉक करें</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>अनलॉक करने के लिए अपना 4 अंकों का पिन डालें</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 का इंतज़ार…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>Windows Hello का इंतज़ार…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>बायोमेट्रिक का इंतज़ार…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Windows Hello इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>बायोमेट्रिक इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>पिन भूल गए?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>बायोमेट्रिक डेटा इसी डिवाइस पर रहता है।</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>पिन सिर्फ़ इसी डिवाइस पर रखा जाता है।</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>पासवर्ड में कम से कम 8 अक्षर रखें।</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>पहले अपना ई-मेल टाइप करें।</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>अगर वह खाता मौजूद है, तो रीसेट लिंक भेजा जा रहा है।</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>साथ घूमें। ख़र्च बाँटें।</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>अपने डिवाइस सिंक करने और दोस्तों के साथ शेयर करने के लिए साइन इन करें, या अतिथि के रूप में जारी रखें।</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>अतिथि मोड में आपके स्पेस सिर्फ़ इसी डिवाइस पर रहते हैं। अपने डिवाइसों के बीच सिंक करने और दूसरों के साथ शेयर करने के लिए साइन इन करें। आप बाद में सेटिंग्स से भी साइन इन कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation>या</translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ई-मेल</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>पासवर्ड (8+ अक्षर)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>कृपया इंतज़ार करें…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>पासवर्ड भूल गए?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple के साथ जारी रखें</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google के साथ जारी रखें</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Microsoft के साथ जारी रखें</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Apple से साइन इन पूरा करें…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>अपने ब्राउज़र में %1 से साइन इन पूरा करें, फिर यहाँ लौट आएँ।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>अतिथि के रूप में जारी रखें</translation>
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
        <translation>साइन आउट है</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>इस डिवाइस पर</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>रीसेट नहीं हो सका — आपका डेटा नहीं बदला गया।</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Quillhaven अनलॉक करें</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>यात्रा प्लानर</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>डैशबोर्ड</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 स्पेस</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 ब्लॉक</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 सदस्य</translation>
    </message>
    <message>
        <source>1 list</source>
        <translation>1 सूची</translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation>1 नोट · सिर्फ़ इस डिवाइस के लिए</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 नोट</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 यात्रा</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 गतिविधि</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 बजट</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 दर्ज</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>रूप-रंग, खाता, गोपनीयता और ऐप की जानकारी</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>आर्काइव किए गए आइटम वापस लाएँ या हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>आपने सब देख लिया है</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 बिना पढ़ी सूचना</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>आपके स्पेस एक नज़र में</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n स्पेस</numerusform>
            <numerusform>%n स्पेस</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ब्लॉक</numerusform>
            <numerusform>%n ब्लॉक</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n सदस्य</numerusform>
            <numerusform>%n सदस्य</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n सूची</numerusform>
            <numerusform>%n सूचियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n काम बाकी</numerusform>
            <numerusform>%n काम बाकी</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n काम की तारीख़ क़रीब</numerusform>
            <numerusform>%n कामों की तारीख़ क़रीब</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n नोट · सिर्फ़ इस डिवाइस के लिए</numerusform>
            <numerusform>%n नोट · सिर्फ़ इस डिवाइस के लिए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n नोट</numerusform>
            <numerusform>%n नोट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation>
            <numerusform>%n यात्रा</numerusform>
            <numerusform>%n यात्राएँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n गतिविधि</numerusform>
            <numerusform>%n गतिविधियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n आने वाली यात्रा</numerusform>
            <numerusform>%n आने वाली यात्राएँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n बजट</numerusform>
            <numerusform>%n बजट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n बिना पढ़ी सूचना</numerusform>
            <numerusform>%n बिना पढ़ी सूचनाएँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>जोड़ने के लिए सदस्य खोजें…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 को जोड़ें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>सभी पहले से इस सूची में हैं।</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>“%1” से कोई सदस्य मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 को हटाएँ</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 इंतज़ार में</translation>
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
        <translation>“%1” से कुछ मेल नहीं खाता</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>कुछ लिखें…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>अभी कुछ नहीं लिखा गया।</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>ज़्यादा दिखाएँ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 बदलें</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>सेव नहीं हो सका — आइटम बदल गया है</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>सहेजने लायक कुछ लिखें…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>फैलाया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>समेटा गया</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>अभी कोई सामग्री नहीं</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· कम दिखाएँ</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· ज़्यादा दिखाएँ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>शीर्षक (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>%1 का कम दिखाएँ</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>%1 का और दिखाएँ</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 बदलें</translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>स्पेस (%1 में)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>स्पेस में जोड़ें…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>नोट बदलें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>नोट आर्काइव करें</translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation>नोट बदलें</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>नया नोट</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>नोट सिर्फ़ इस डिवाइस के लिए होते हैं।</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>नोट बनाएँ</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>शीर्षक (वैकल्पिक)</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>नोट स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>बिना शीर्षक नोट</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>लिस्बन के लिए पैकिंग सूची</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>पासपोर्ट और पहचान पत्र
ट्रैवल अडैप्टर (टाइप F)
सनस्क्रीन और टोपियाँ
चलने के लिए आरामदायक जूते
बुकिंग कन्फ़र्मेशन की कॉपियाँ</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>फ़्लैट के नियम</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>22:00 से 7:00 तक शांति का समय।
जो खाना बनाए, वह बर्तन नहीं धोएगा।
रीसाइक्लिंग मंगलवार और शुक्रवार को बाहर जाती है।
रात में मेहमानों को बुलाने से पहले बाकी लोगों को बता दें।</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>लंबे वीकेंड के आइडिया</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>झील किनारे सॉना वाला केबिन, पोर्टो में फ़ूड टूर, या समुद्र तट के साथ-साथ साइकिल यात्रा। कुछ भी बुक करने से पहले ट्रेन के किराए देख लें।</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>नोट नहीं खुल सका — वह आर्काइव हो गया है या मिटा दिया गया है</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>बिना शीर्षक नोट</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” आर्काइव किया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ नोट</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ नया नोट</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>नोट का क्रम</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>हाल में बदले गए</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>नाम (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>सबसे पुराने पहले</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>नोट खोजें…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट नहीं</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>कोई आइडिया, सूची या याद रखने लायक कोई बात लिख लें।</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>नोट स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>कोई बिना पढ़ी सूचना नहीं</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 बिना पढ़ी सूचना</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n बिना पढ़ी सूचना</numerusform>
            <numerusform>%n बिना पढ़ी सूचनाएँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>बिना पढ़ी</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>अभी किसी चीज़ पर आपका ध्यान देना ज़रूरी नहीं है।</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>सभी को पढ़ा हुआ मार्क करें</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>आपने सब देख लिया है</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>सब पढ़ ली गईं</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 बिना पढ़ी सूचना</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>सभी को पढ़ा हुआ मार्क करें</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n बिना पढ़ी सूचना</numerusform>
            <numerusform>%n बिना पढ़ी सूचनाएँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Quillhaven में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>ज़िंदगी के साथियों के साथ ख़र्च बाँटें, यात्राएँ प्लान करें और काम की सूचियाँ रखें। एक छोटे-से परिचय में एक मिनट से भी कम लगता है।</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>स्पेस किसी घर, यात्रा या ग्रुप के लिए एक साझा जगह है। ख़र्च, सूचियाँ और नोट ब्लॉक के रूप में जोड़ें।</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>यात्राएँ</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>दिन, जगहें और गतिविधियाँ प्लान करें, और देखें कि आगे क्या है।</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>ख़र्च ट्रैक करें और देखें कि किसे किसको देना है। किराए जैसे बार-बार आने वाले बिल अपने-आप दोहराए जा सकते हैं।</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>शेयर की जा सकने वाली चेकलिस्ट, आख़िरी तारीख़ों और रिमाइंडर के साथ।</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>बातें लिख लें। नोट किसी स्पेस के अंदर भी रखे जा सकते हैं।</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>बिलों, कामों और यात्राओं के रिमाइंडर यहाँ दिखते हैं।</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>थीम चुनें, ऐप लॉक चालू करें और आर्काइव किए गए आइटम ढूँढें। कुछ भी हटाना कभी आख़िरी नहीं होता: “पूर्ववत करें” पर टैप करें, या उसे आर्काइव से वापस लाएँ।</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>नया नोट</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 नोट</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>चेकलिस्ट</translation>
    </message>
    <message>
        <source>1 checklist</source>
        <translation>1 चेकलिस्ट</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation>1 यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ख़र्च</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 ख़र्च बही</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 बजट</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n नोट</numerusform>
            <numerusform>%n नोट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checklists</source>
        <translation>
            <numerusform>%n चेकलिस्ट</numerusform>
            <numerusform>%n चेकलिस्ट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation>
            <numerusform>%n यात्रा कार्यक्रम</numerusform>
            <numerusform>%n यात्रा कार्यक्रम</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n ख़र्च बही</numerusform>
            <numerusform>%n ख़र्च बही</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n बजट</numerusform>
            <numerusform>%n बजट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>यह पेज अभी इस वर्ज़न में शामिल नहीं है।</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>खोजें…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>सिंक का इंतज़ार</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>अभी सिंक नहीं हुआ — ऑनलाइन होने पर अपलोड होगा</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>पिन, %n में से %1 अंक डाला गया</numerusform>
            <numerusform>पिन, %n में से %1 अंक डाले गए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>आख़िरी अंक मिटाएँ</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>साइन इन नहीं है।</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>साइन इन रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>अपना पासवर्ड डालें।</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>सर्वर तक नहीं पहुँच सके। अपना कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>वह पासवर्ड सही नहीं है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>पासवर्ड की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>यह कोई दूसरा खाता है। उसी खाते से साइन इन करें जो इस डिवाइस पर है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>सर्वर तक नहीं पहुँच सके। आपका खाता नहीं मिटाया गया।</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>खाता नहीं मिटाया जा सका।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>कोई फ़ाइल नहीं चुनी गई।</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>फ़ाइल नहीं खुल सकी।</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>यह फ़ाइल Quillhaven बैकअप होने के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>यह Quillhaven बैकअप नहीं है (JSON सही नहीं है)।</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>यह Quillhaven बैकअप नहीं है।</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>इस बैकअप में वर्ज़न नंबर नहीं है।</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>यह बैकअप Quillhaven के नए वर्ज़न से बना है। इसे वापस लाने के लिए ऐप अपडेट करें।</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>बैकअप में कोई डेटा नहीं है।</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>बैकअप ख़राब है (टेबल %1)।</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>बैकअप ख़राब है (टेबल %1, id %2)।</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>अभी-अभी</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n दिन पहले</numerusform>
            <numerusform>%n दिन पहले</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>अपना डेटा सुरक्षित रखने के लिए साइन इन करें</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>अतिथि मोड सिर्फ़ इसी डिवाइस पर रहता है। सिंक और शेयर करने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 काम का समय निकल चुका है</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n काम का समय निकल चुका है</numerusform>
            <numerusform>%n कामों का समय निकल चुका है</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>आपकी काम की सूचियों और स्पेस की चेकलिस्ट में</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>बिल का समय निकल चुका: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n बिल का समय निकल चुका है</numerusform>
            <numerusform>%n बिलों का समय निकल चुका है</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>%1 तक देना था · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>इन्हें बजट में देखें</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>बिल की तारीख़ क़रीब: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n बिल की तारीख़ क़रीब है</numerusform>
            <numerusform>%n बिलों की तारीख़ क़रीब है</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>%1 तक देना है · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>जल्द: %1 %2 को रिन्यू होगा</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 ने “%2” जोड़ा</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n नया साझा ख़र्च</numerusform>
            <numerusform>%n नए साझा ख़र्च</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>पिछले 3 दिनों में दूसरों ने दर्ज किए</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 एक %2 शेयर करना चाहते हैं</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>शेयर करने का %n न्योता</numerusform>
            <numerusform>शेयर करने के %n न्योते</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>सेटिंग्स में स्वीकार या अस्वीकार करें</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>%1 के स्वीकार करने का इंतज़ार</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n न्योता अभी भी इंतज़ार में है</numerusform>
            <numerusform>%n न्योते अभी भी इंतज़ार में हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>अगली बार साइन इन करने पर उन्हें अनुरोध दिखेगा</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 ने आपका न्योता अस्वीकार कर दिया</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>%n न्योता अस्वीकार किया गया</numerusform>
            <numerusform>%n न्योते अस्वीकार किए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>आप आइटम के शेयर मेन्यू से उन्हें फिर से न्योता भेज सकते हैं</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 एक साझा %2 में शामिल हुए</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>ताज़ा बदलाव देखने के लिए इसे खोलें</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>अभी सिंक करें</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 बदलाव अपलोड होने का इंतज़ार कर रहा है</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>सिंक नहीं हो सका।</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>अभी फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>टकराव (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>आइटम दो डिवाइस पर बदले गए; सबसे नया बदलाव लागू होता है</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) आपके साथ एक %3 शेयर करना चाहते हैं।</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ई-मेल</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>लॉग इन करें</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>खाता बदलें</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>अपने डिवाइसों के बीच सिंक करने और स्पेस, यात्राएँ, सूचियाँ, बजट और नोट शेयर करने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>साइन आउट करने पर आपका डेटा इस डिवाइस पर बना रहता है; दोबारा साइन इन करने पर यह फिर से सिंक होता है।</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>डिफ़ॉल्ट बँटवारा</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>नए ख़र्च कैसे बाँटे जाएँ</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>By %</source>
        <translation>% से</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>हिस्सों से</translation>
    </message>
    <message>
        <source>By price</source>
        <translation>कीमत से</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>राशियों पर दिखने वाला चिह्न बदलता है। मौजूदा राशियाँ बदली नहीं जातीं।</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>साइन इन है</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>अतिथि</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>Quillhaven के लिए %1 चालू करें</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>Quillhaven के लिए %1 बंद करें</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 को हटाएँ?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>वे यहाँ हर चुनने वाली सूची से हट जाएँगे। जिन ख़र्चों, कामों और बकाया में उनका ज़िक्र है, उनमें नाम बना रहेगा।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>पुष्टि नहीं हुई — कुछ नहीं बदला</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>इंडिगो</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>सियान</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>एम्बर</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>डार्क मोड</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>सिस्टम की थीम के अनुसार</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>ख़ुद सेट किया गया · सिस्टम के अनुसार करने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>मुख्य रंग</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>बटन, चुनाव और लिंक के लिए</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>टेक्स्ट का आकार</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>पूरे ऐप में टेक्स्ट छोटा या बड़ा करता है</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>और बड़ा</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>तुरंत बदलती है, रीस्टार्ट की ज़रूरत नहीं</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>समय निकल चुके कामों और बिलों के बारे में मुझे याद दिलाएँ</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>बिल के रिमाइंडर</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>बिल की आख़िरी तारीख़ या बार-बार होने वाले ख़र्च के रिन्यू होने से पहले मुझे बताएँ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 दिन पहले</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 दिन पहले</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 दिन पहले</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>ख़र्च की सूचनाएँ</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>जब कोई साझा ख़र्च दर्ज करे, तो मुझे सूचना दें</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>यात्रा के अपडेट</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>यात्रा कार्यक्रम बदलने पर मुझे सूचना दें</translation>
    </message>
    <message>
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ व्यक्ति जोड़ें</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>वे सभी लोग जिनके साथ आप स्पेस, बजट, यात्राएँ और सूचियाँ शेयर करते हैं।</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (यह डिवाइस)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>व्यक्ति हटाएँ</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>व्यक्ति जोड़ें</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>व्यक्ति की जानकारी बदलें</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>इसके बाद उन्हें स्पेस, बजट, यात्राओं और सूचियों में जोड़ा जा सकता है।</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>बदलाव हर उस जगह दिखेंगे जहाँ यह व्यक्ति दिखता है।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>ऐप लॉक बंद करें</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>पिन सेट करें</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>अपना मौजूदा पिन डालें</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>लॉक स्क्रीन के लिए 4 अंकों का पिन चुनें</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>पुष्टि के लिए वही पिन फिर से डालें</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>गलत पिन — फिर कोशिश करें</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>पिन मेल नहीं खाए — फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>लॉक स्क्रीन</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>ऐप पर लौटने पर पिन ज़रूरी है</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>बंद — इस डिवाइस पर ऐप खुला रहता है</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>पहले लॉक स्क्रीन चालू करें</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>इस डिवाइस पर उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>ऐप शुरू होने पर खुलता है; उसके बाद बटन या पिन इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>पिन टाइप करने के बजाय %1 इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>अभी लॉक करें</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>पिन डालने तक अपने स्पेस छिपाएँ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक करें</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>ग्रुप में जुड़ना</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>न्योते से आप तुरंत जुड़ जाते हैं</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>पहले मुझसे पूछें; साइन इन करने पर अनुरोध दिखेंगे</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>पहले मुझसे पूछें</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>अपने-आप स्वीकार करें</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>इस्तेमाल के गुमनाम आँकड़े शेयर करें</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>सिर्फ़ मोटी गिनतियाँ (ऐप कितनी बार शुरू हुआ, कौन-से पेज खुले) — न खाता, न सामग्री</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>बंद — कुछ नहीं भेजा जाता</translation>
    </message>
    <message>
        <source>About</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>वर्ज़न 1.0 · Qt %1 से बना</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>ख़र्च बाँटें, यात्राएँ प्लान करें और साझा काम की सूचियाँ एक ही जगह रखें।</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>टूर देखें</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>ऐप के मुख्य हिस्सों की एक छोटी सैर</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>स्पेस, बजट और यात्राएँ JSON के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>बैकअप %1 में सेव किया गया</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>बैकअप फ़ाइल नहीं लिखी जा सकी।</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>आर्काइव किए गए स्पेस, यात्राएँ, बजट, सूचियाँ और नोट वापस लाएँ, या उन्हें हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation>“एक्सपोर्ट करें” से बनी बैकअप फ़ाइल से अपना डेटा बदलें</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>सारा डेटा रीसेट करें</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>ऐप के साथ आए सैंपल स्पेस और सूचियाँ फिर से लाएँ</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>इस डिवाइस का हर स्पेस, बजट, यात्रा, सूची और नोट मिटाएँ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदद</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>सपोर्ट बंडल बनाएँ</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>लॉग (गोपनीय जानकारी हटाकर), क्रैश रिपोर्ट, वर्ज़न और सेटिंग्स एक फ़ोल्डर में, जिसे आप सपोर्ट को भेज सकते हैं</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>सपोर्ट बंडल %1 में सेव किया गया</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>सपोर्ट बंडल नहीं बन सका।</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>क़ानूनी</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>Quillhaven क्या रखता और शेयर करता है</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>पढ़ें</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>इस्तेमाल की शर्तें</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>ऐप इस्तेमाल करने के नियम</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>मेरा डेटा डाउनलोड करें</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>इस डिवाइस की हर चीज़ और आपकी खाता प्रोफ़ाइल, JSON के रूप में</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>इस डिवाइस की हर चीज़, JSON के रूप में</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>आपका डेटा %1 में सेव किया गया</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>फ़ाइल नहीं लिखी जा सकी।</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता मिटाएँ</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>आपका खाता और उसका सर्वर डेटा हमेशा के लिए हटा देता है</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>सैंपल डेटा पर रीसेट करें?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>सारा डेटा रीसेट करें?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>रीसेट करें और रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>रीसेट नहीं हो सका — आपका डेटा नहीं बदला गया।</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>इस डिवाइस के सभी स्पेस, बजट, यात्राएँ, काम की सूचियाँ, नोट और सदस्य मिटाकर ऐप के साथ आए सैंपल से बदल दिए जाएँगे। आपकी पसंद की सेटिंग्स और ऐप लॉक बने रहेंगे।</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>इस डिवाइस के सभी स्पेस, बजट, यात्राएँ, काम की सूचियाँ, नोट और सदस्य मिटा दिए जाएँगे। आपकी पसंद की सेटिंग्स और ऐप लॉक बने रहेंगे।</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>आप साइन इन रहेंगे: आपके खाते के आइटम अगले सिंक के साथ लौट आएँगे; जो बदलाव अभी अपलोड नहीं हुए, वे खो जाएँगे।</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>सुझाव: पहले बैकअप एक्सपोर्ट कर लें। रीसेट पूरा करने के लिए Quillhaven रीस्टार्ट होता है।</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n बदलाव अपलोड होने का इंतज़ार कर रहा है</numerusform>
            <numerusform>%n बदलाव अपलोड होने का इंतज़ार कर रहे हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>अभी सिंक नहीं हुआ</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>आख़िरी सिंक अभी-अभी</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>आख़िरी सिंक 1 मिनट पहले</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>आख़िरी सिंक %n मिनट पहले</numerusform>
            <numerusform>आख़िरी सिंक %n मिनट पहले</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>आख़िरी सिंक 1 घंटा पहले</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>आख़िरी सिंक %n घंटा पहले</numerusform>
            <numerusform>आख़िरी सिंक %n घंटे पहले</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>आख़िरी सिंक 1 दिन पहले</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>आख़िरी सिंक %n दिन पहले</numerusform>
            <numerusform>आख़िरी सिंक %n दिन पहले</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>सिंक में समस्या</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>साइन आउट है</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>ऑफ़लाइन · 1 बदलाव बाकी</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>ऑफ़लाइन · %n बदलाव बाकी</numerusform>
            <numerusform>ऑफ़लाइन · %n बदलाव बाकी</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>सब अप-टू-डेट है</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>सेटिंग्स स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>गोपनीयता नीति पढ़ें</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>इस्तेमाल की शर्तें पढ़ें</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 को हटाएँ</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>एक्सपोर्ट हो रहा है…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>पढ़ा जा रहा है…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>वापस लाया जा रहा है…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>बैकअप जाँचा जा रहा है…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>आपके डेटा की एक कॉपी सेव की जा रही है…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>आपका डेटा बदला जा रहा है…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>सेव हो रहा है…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>अगर आपने इस डिवाइस पर किसी खाते का इस्तेमाल किया है, तो उसके आइटम खाते में रहेंगे और दोबारा साइन इन करने पर लौट आएँगे; जो बदलाव अभी अपलोड नहीं हुए, वे खो जाएँगे।</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>हिसाब और बकाया</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>आपको मिलना है</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>आपको देना है</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>सारा हिसाब बराबर</translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation>लगभग %1</translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation>बकाया</translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation>सरल किए गए भुगतान</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>आपको %1 देना है</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 को %2 देना है</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>सबका हिसाब बराबर है 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>हर बकाया चुकाने वाले सबसे कम भुगतान देखने के लिए “कर्ज़ सरल करें” चालू करें।</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>हिसाब चुकाएँ</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>ऊपर दिए गए वे भुगतान दर्ज करता है जिनमें आप शामिल हैं, ताकि आपका बकाया शून्य हो जाए।</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>हिसाब स्क्रॉल करें</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 को आपको देना है</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>यात्रा</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>काम की सूची</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>item</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>जिस व्यक्ति को जोड़ना है, उसका ई-मेल टाइप करें।</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>%1 को नहीं जोड़ सके।</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>%1 को इस डिवाइस पर आपके लोगों में जोड़ा गया। अब उन्हें बँटवारे के लिए चुना जा सकता है; उनका खाता बनने पर उन्हें न्योता भेजें।</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 को हटाएँ?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>उन्हें इस %1 के बदलाव मिलने बंद हो जाएँगे। जो उनके पास पहले से है, वह उनके डिवाइस पर बना रहेगा।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>यह %1 छोड़ें?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>आपको दूसरों के बदलाव मिलने बंद हो जाएँगे। आपकी कॉपी इस डिवाइस पर बनी रहेगी।</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>“%1” शेयर करें</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>साझा %1 · एंड-टू-एंड एन्क्रिप्टेड</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>यह %1 सिर्फ़ आप देख सकते हैं</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>शेयर करने के लिए साइन इन करें। अतिथि मोड में सब कुछ इसी डिवाइस पर रहता है।</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>ई-मेल से जोड़ें</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>न्योता भेजें</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>व्यक्ति जोड़ें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ढूँढें</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Quillhaven खाता ढूँढा जा रहा है…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>किसी Quillhaven खाते में %1 इस्तेमाल नहीं होता। क्या उन्हें इस डिवाइस पर एक व्यक्ति के रूप में जोड़ें?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>इस स्पेस में दिखने वाली यात्राएँ, काम की सूचियाँ, बजट और नोट इसके साथ शेयर होते हैं।</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>लोग</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (आप)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · मालिक</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>इस %1 से हटाएँ</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · अस्वीकार किया</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · स्वीकार करने का इंतज़ार</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>न्योता रद्द करें</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>सुरक्षा कोड</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>जिनके साथ आप शेयर करते हैं, उनसे इसे मिलाएँ: कोड एक जैसा है तो बीच में कोई भी आपका डेटा नहीं पढ़ सकता।</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>शेयर करना बंद करें (छोड़ें)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>अभी-अभी सिंक हुआ</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>डैशबोर्ड</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>काम की सूचियाँ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>यात्रा प्लानर</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>साइडबार समेटें</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>साइडबार फैलाएँ</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>साझा स्पेस</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>लाइट मोड पर जाएँ</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>डार्क मोड पर जाएँ</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>डार्क मोड</translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 की चेकलिस्ट</translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation>यह स्पेस अभी ख़ाली है</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>शुरू करने के लिए कोई नोट, चेकलिस्ट, यात्रा कार्यक्रम या ख़र्च बही जोड़ें।</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>चेकलिस्ट</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>बही</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>कोई मौजूदा सूची, यात्रा, बजट या नोट जोड़ें</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>ख़र्च बही</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>काम की सूची जोड़ें…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>यात्रा जोड़ें…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>बजट जोड़ें…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>नोट जोड़ें…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>ख़र्च जोड़ें…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>यह स्पेस शेयर करें</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ ब्लॉक</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ ब्लॉक जोड़ें</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>अभी कोई सदस्य नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ब्लॉक</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>अभी कुछ नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>बाकी काम</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>अभी कोई चेकलिस्ट नहीं</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>ग्रुप का ख़र्च</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>अभी कोई बही नहीं</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>क्रम बदलने के लिए दबाकर रखें</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>स्पेस बदलें</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>सदस्य मैनेज करें</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>स्पेस आर्काइव करें</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n काम पूरा हुआ</numerusform>
            <numerusform>%n काम पूरे हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 ख़र्च</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n ख़र्च</numerusform>
            <numerusform>%n ख़र्च</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>स्पेस स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>क्रम बदलने के लिए खींचें या Alt+↑/↓ दबाएँ</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>“%1” को किसी स्पेस में ब्लॉक के रूप में दिखाएँ।</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>“%1” 1 स्पेस में है। जोड़ हटाने से सिर्फ़ ब्लॉक हटता है।</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>“%1” %n स्पेस में है। जोड़ हटाने से सिर्फ़ ब्लॉक हटता है।</numerusform>
            <numerusform>“%1” %n स्पेस में है। जोड़ हटाने से सिर्फ़ ब्लॉक हटता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>अभी कोई स्पेस नहीं है। ‘स्पेस’ पेज पर एक स्पेस बनाएँ।</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>%1 से जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>%1 में जोड़ें</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>“%1” का जोड़ हटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 बाकी काम</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n बाकी काम</numerusform>
            <numerusform>%n बाकी काम</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 ब्लॉक</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ब्लॉक</numerusform>
            <numerusform>%n ब्लॉक</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>अभी कोई ब्लॉक नहीं</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>कोई ख़र्च नहीं</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>कोई सदस्य नहीं</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>स्पेस बदलें</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>सदस्य मैनेज करें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>स्पेस आर्काइव करें</translation>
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
        <translation>बिना शीर्षक स्पेस</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>जापान यात्रा 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>टोक्यो, क्योटो और देर पतझड़ के रंग</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>यात्रा की झलक</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;लक्ष्य:&lt;/b&gt; क्योटो के मंदिर, शिंजुकु में एक रात, एक असली ओनसेन और जितना हो सके उतना रामेन।&lt;/p&gt;&lt;ul&gt;&lt;li&gt;12 नवंबर को रवाना, 24 नवंबर को वापसी&lt;/li&gt;&lt;li&gt;बजट: प्रति व्यक्ति लगभग €1,500&lt;/li&gt;&lt;li&gt;क्योटो में पतझड़ के रंग नवंबर के आख़िरी हफ़्ते में सबसे ख़ूबसूरत होते हैं&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;साझा चीज़ों की रसीदें संभालकर रखें। &lt;i&gt;उसी दिन उन्हें ख़र्च में जोड़ दें।&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>जाने से पहले</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>ख़र्च</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>समय मिले तो ये भी</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;हिरणों वाले पार्क के लिए नारा की एक दिन की सैर&lt;/li&gt;&lt;li&gt;गोल्डन गाई के किसी इज़ाकाया में डिनर&lt;/li&gt;&lt;li&gt;कप्पाबाशी में चीनी मिट्टी के बर्तनों की ख़रीदारी&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>JR पास बुक करें</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>परतों वाले कपड़े पैक करें</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>teamLab का स्लॉट बुक करें</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>होटल में चेक-इन का समय पक्का करें</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>फ़ोन में Suica डाउनलोड करें</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>ट्रैवल इंश्योरेंस प्रिंट करें</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>उड़ानें मिलान → टोक्यो</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>होटल ग्रेसरी शिंजुकु</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>teamLab Planets के टिकट</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>शिंकानसेन टोक्यो → क्योटो</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Suica कार्ड</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>इचिरान रामेन</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>सुशी ज़ानमाई में डिनर</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>कोनबिनी के स्नैक्स</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>अपार्टमेंट 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>किराया, बिल और वह फ़्रिज जो कभी भरा नहीं रहता</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>घर के काम</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>साझा बिल</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>घर के नियम</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;कूड़ेदान&lt;/b&gt; मंगलवार रात को बाहर रखे जाते हैं; 22:00 के बाद शांति का समय।&lt;/p&gt;&lt;ul&gt;&lt;li&gt;मकान मालकिन: मार्टा, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;अतिरिक्त चाबी: बगल वाले लूका के पास&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>नवंबर का किराया भरें</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>रसोई के सिंक के लिए प्लंबर को फ़ोन करें</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>सफ़ाई का सामान फिर से लाएँ</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>रीसाइक्लिंग बाहर रखें</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>इंटरनेट का कॉन्ट्रैक्ट रिन्यू करें</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>नवंबर का किराया</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>इंटरनेट</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>बिजली का बिल</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>राशन की ख़रीदारी</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>बुक क्लब</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>हर महीने की किताबें, स्नैक्स और अच्छी रोशनी वाला कमरा</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>पढ़ने की सूची</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;इस महीने: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;अगली मुलाक़ात गुरुवार को 19:30 बजे; ग्रुप के लिए एक सवाल लेकर आएँ।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>मुलाक़ात की तैयारी</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>किताबों का फ़ंड</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>दिसंबर की किताब चुनें</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>गुरुवार के लिए कमरा बुक करें</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>न्योते भेजें</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>स्नैक्स मँगवाएँ</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>कमरे का किराया</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>बुक क्लब के स्नैक्स</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>नई केतली</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” आर्काइव किया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ स्पेस</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ नया स्पेस</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>हाल में अपडेट किए गए</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>नाम (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>सबसे ज़्यादा ब्लॉक</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>सबसे ज़्यादा सदस्य</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>स्पेस खोजें…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>अभी कोई स्पेस नहीं</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>स्पेस किसी यात्रा, फ़्लैट या क्लब को एक साझा फ़ीड में रखता है: नोट, काम, यात्रा कार्यक्रम और ख़र्च, सब एक साथ।</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>नया स्पेस</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>नाम दें, आइकन चुनें और लोगों को न्योता भेजें।</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>स्पेस बनाएँ</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>स्पेस का नाम</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>छोटा विवरण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>स्पेस बदलें</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>स्पेस के सदस्य</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>इस स्पेस में लोगों को खोजें और जोड़ें।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>उड़ान</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>आवास</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>खाना</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>परिवहन</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>गतिविधियाँ</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>ख़रीदारी</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>बिल</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>यात्रा</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>काम की सूची</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>इस डिवाइस वाला वर्ज़न रखा गया</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>क्लाउड वाला वर्ज़न लिया गया</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>सिंक टकराव</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 आइटम दो डिवाइस पर बदला गया</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>कोई टकराव नहीं। जब दो डिवाइस एक ही आइटम बदलते हैं, तो सबसे नया बदलाव लागू होता है और यहाँ दिखता है।</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>बिना शीर्षक</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n आइटम दो डिवाइस पर बदला गया</numerusform>
            <numerusform>%n आइटम दो डिवाइस पर बदले गए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>साइन इन नहीं है</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>आप ऑफ़लाइन हैं। ऑनलाइन होते ही बदलाव सिंक हो जाएँगे।</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>Quillhaven सर्वर तक नहीं पहुँच सके। अपना कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>आपका सेशन ख़त्म हो गया है। फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>अनुमति नहीं है (forbidden)। हो सकता है अब आपके पास इस आइटम की पहुँच न हो।</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>बहुत ज़्यादा अनुरोध। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>सर्वर में कोई समस्या आई (एरर %1)। बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>अनुरोध विफल रहा (एरर %1)।</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>इस डिवाइस की सिंक कुंजी सेव नहीं हो सकी। सिस्टम का क्रेडेंशियल स्टोर जाँचें।</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>सर्वर ने ग्रुप नहीं बनाया</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>ग्रुप की कुंजी इस डिवाइस पर सेव नहीं हो सकी। सिस्टम का क्रेडेंशियल स्टोर जाँचें।</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>यह डिवाइस अभी भी किसी दूसरे डिवाइस से कुंजी का इंतज़ार कर रहा है।</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>कुछ साझा बदलाव डिक्रिप्ट नहीं हो सके।</translation>
    </message>
    <message>
        <source>space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>यात्रा</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>काम की सूची</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>item</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation>शेयर करने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>यह आइटम यहाँ से नहीं बदला जा सकता।</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 तुरंत जुड़ गए — उनका खाता न्योते अपने-आप स्वीकार करता है।</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>%1 को न्योता भेजा गया। स्वीकार करने के बाद उन्हें यह दिखेगा।</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>किसी Quillhaven खाते में %1 इस्तेमाल नहीं होता।</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>खाते ढूँढने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>ऑफ़लाइन · 1 बदलाव बाकी</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>अभी सिंक नहीं हुआ</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>अभी-अभी सिंक हुआ</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 मिनट पहले सिंक हुआ</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>%1 को सिंक हुआ</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>ऑफ़लाइन · %n बदलाव बाकी</numerusform>
            <numerusform>ऑफ़लाइन · %n बदलाव बाकी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>काम बदलें</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>शीर्षक, आख़िरी तारीख़ या काम किसे सौंपा गया है, बदलें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>काम का शीर्षक</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>आख़िरी तारीख़ (वैकल्पिक)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>किसे सौंपा गया</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>समय निकल चुका · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>काम बदलें</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>काम मिटाएँ</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>लाइट थीम पर जाएँ</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>डार्क थीम पर जाएँ</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 काम की तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>सब पूरा</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 पूरे</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 सदस्य</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 काम</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>सूची आर्काइव करें</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n काम की तारीख़ क़रीब</numerusform>
            <numerusform>%n कामों की तारीख़ क़रीब</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n सदस्य</numerusform>
            <numerusform>%n सदस्य</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n काम</numerusform>
            <numerusform>%n काम</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n काम बाकी</numerusform>
            <numerusform>%n काम बाकी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>बिना शीर्षक सूची</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>“%1” मिटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>1 पूरा हुआ काम हटाया गया</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>अभी कोई सदस्य नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरे हुए</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>अभी कोई काम नहीं</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>समय निकल चुका या 7 दिनों के अंदर</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>%n पूरा हुआ काम हटाया गया</numerusform>
            <numerusform>%n पूरे हुए काम हटाए गए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%2 में से %1 पूरे</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>1 स्पेस में · जोड़ें या जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>स्पेस में जोड़ें</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>यह सूची शेयर करें</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ काम जोड़ें</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>%n स्पेस में · जोड़ें या जोड़ हटाएँ</numerusform>
            <numerusform>%n स्पेस में · जोड़ें या जोड़ हटाएँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 काम बाकी</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>अभी कोई काम नहीं</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>यह सूची शुरू करने के लिए पहला काम जोड़ें।</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ काम जोड़ें</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरे हुए</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>फैलाया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>समेटा गया</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>पूरे हुए (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>पूरे हुए हटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n काम बाकी</numerusform>
            <numerusform>%n काम बाकी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <source>+ List</source>
        <translation>+ सूची</translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation>+ नई सूची</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>हाल में अपडेट किए गए</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>नाम (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>तारीख़ क़रीब</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>सूचियाँ खोजें…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>अभी कोई सूची नहीं</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>किसी यात्रा, अपने घर या किसी भी साझा चीज़ के लिए सूची बनाएँ।</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” आर्काइव किया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>नई काम की सूची</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>नाम दें और चुनें कि इसमें कौन शामिल है।</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>सूची बनाएँ</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>सूची का नाम (वैकल्पिक)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>काम जोड़ें</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>आख़िरी तारीख़ तय करें या चुनें कि यह किसके लिए है।</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>क्या करना है?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>आख़िरी तारीख़ (वैकल्पिक)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>किसे सौंपा गया</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>सूची के सदस्य</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>इस सूची में लोगों को खोजें और जोड़ें।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>सूची का नाम बदलें</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>सूची का नाम</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>नाम ख़ाली छोड़ने पर पहला काम ही सूची का शीर्षक बन जाएगा।</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>बिना शीर्षक सूची</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>लिस्बन यात्रा की तैयारी</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>पासपोर्ट रिन्यू कराएँ</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>उड़ानें बुक करें</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>अपार्टमेंट बुक करें</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>ट्रैवल इंश्योरेंस ख़रीदें</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>कुछ नकद पैसे बदलवाएँ</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>सिंट्रा की एक दिन की सैर प्लान करें</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>चार्जर और अडैप्टर पैक करें</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>यात्रा कार्यक्रम सबके साथ शेयर करें</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>फ़्लैट के काम</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>बिजली का बिल भरें</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>रीसाइक्लिंग बाहर रखें</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>केतली की परत साफ़ करें</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>पौधों को पानी दें</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>अध्याय 12 पूरा करें</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>अगले महीने की किताब चुनें</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>मीटिंग के लिए स्नैक्स लाएँ</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation>यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” हटाया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ गतिविधि जोड़ें</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>यह यात्रा आर्काइव है या मिटा दी गई है। इसे सेटिंग्स → आर्काइव से वापस लाएँ।</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>नया यात्रा कार्यक्रम शुरू करें</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>इस दिन के लिए अभी कुछ प्लान नहीं है — प्लान करने के लिए “गतिविधि जोड़ें” चुनें।</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>फैलाया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>समेटा गया</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>पूरे दिन</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>गतिविधि बदलें</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>गतिविधि मिटाएँ</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>बिना शीर्षक यात्रा</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>जारी</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>आने वाली</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>पिछली यात्रा</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>कोई तारीख़ नहीं</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 गतिविधि</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>इस दिन के लिए अभी कुछ प्लान नहीं है</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>कोई उड़ान, होटल, खाना या करने लायक कुछ जोड़ें।</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ पहली गतिविधि जोड़ें</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>1 स्पेस में · जोड़ें या जोड़ हटाएँ</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>स्पेस में जोड़ें</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>यह यात्रा शेयर करें</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ गतिविधि जोड़ें</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>यात्री</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>अभी कोई यात्री नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>यात्री</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>यात्री जोड़ें</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>हर दिन प्लान हो गया</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>गतिविधियाँ</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>इस यात्रा में साथ</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ दिन</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− दिन</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>यात्रा बदलें</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>स्पेस (%1 में)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>स्पेस में जोड़ें…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>एक दिन जोड़ें</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>आख़िरी दिन हटाएँ</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>यात्रा आर्काइव करें</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n गतिविधि</numerusform>
            <numerusform>%n गतिविधियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>%n स्पेस में · जोड़ें या जोड़ हटाएँ</numerusform>
            <numerusform>%n स्पेस में · जोड़ें या जोड़ हटाएँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n दिन प्लान हुआ</numerusform>
            <numerusform>%n दिन प्लान हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>1 दिन में</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>%n दिन में</numerusform>
            <numerusform>%n दिनों में</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>यात्रा स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>बिना शीर्षक यात्रा</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>पुर्तगाल %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>लिस्बन और पोर्टो</translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation>LHR → LIS · TAP TP1351</translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation>लंदन हीथ्रो → लिस्बन हम्बर्टो डेलगाडो</translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation>सीटें 14A–14D। दो चेक-इन बैग शामिल; ऑनलाइन चेक-इन 36 घंटे पहले खुलता है।</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>कासा दो लार्गो</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>चेक-इन · 3 रातें</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>चाबी का बॉक्स नीले दरवाज़े के पास; कोड पहुँचने वाले दिन सुबह भेजा जाएगा।</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>ताबेर्ना दा रुआ में डिनर</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>अल्फ़ामा</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>आना के नाम पर चार लोगों की टेबल बुक है। नकद भुगतान बेहतर।</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>बेलेम टावर</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>बेलेम का तट</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>तय समय पर प्रवेश; पहचान पत्र के साथ 15 मिनट पहले पहुँचें।</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>बेलेम में कस्टर्ड टार्ट</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>रुआ दे बेलेम</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>लाइन जल्दी आगे बढ़ती है; बाद के लिए एक दर्जन ले लें।</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>ट्राम 28 की सवारी</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>मार्तिम मोनिज़ से</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>सीट पाने के लिए पहले स्टॉप से चढ़ें। डे पास चलता है।</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>अल्फ़ा पेंडुलर से पोर्टो</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>लिस्बोआ सांता अपोलोनिया → पोर्टो कैम्पान्या</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>कोच 4, सीटें 21–24। लगभग तीन घंटे।</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>रिबेरा गेस्टहाउस</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>चेक-इन · 4 रातें</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>सामान 10:00 बजे से रखा जा सकता है।</translation>
    </message>
    <message>
        <source>Livraria Lello</source>
        <translation>लिव्रारिया लेलो</translation>
    </message>
    <message>
        <source>Rua das Carmelitas</source>
        <translation>रुआ दास कार्मेलिटास</translation>
    </message>
    <message>
        <source>Voucher counts towards a book.</source>
        <translation>वाउचर की राशि किताब ख़रीदने में जुड़ जाती है।</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>पोर्ट वाइन सेलर टूर</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>विला नोवा दे गाया</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>डोम लुइस I पुल के ऊपरी डेक से पैदल पार करें।</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>बार्सिलोना वीकेंड</translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation>बार्सिलोना</translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation>LGW → BCN · Vueling VY7823</translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation>लंदन गैटविक → बार्सिलोना एल प्रैट</translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation>सिर्फ़ केबिन बैग। शहर के केंद्र के लिए हर 10 मिनट में Aerobús।</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>होटल कासा गोटिका</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>चेक-इन · 2 रातें</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>देर से चेक-इन की ई-मेल से पुष्टि हो गई है।</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>मोंजुइक तक पैदल चढ़ाई</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>प्लासा द&apos;एस्पान्या से</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>पानी साथ रखें; नीचे लौटने वाली केबल कार में कार्ड चलता है।</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>एल बोर्न में तापस</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>कारेर दे मोंकादा</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>बुकिंग नहीं होती; जल्दी जाकर नाम लिखवाएँ।</translation>
    </message>
    <message>
        <source>Copenhagen</source>
        <translation>कोपेनहेगन</translation>
    </message>
    <message>
        <source>LHR → CPH · SAS SK502</source>
        <translation>LHR → CPH · SAS SK502</translation>
    </message>
    <message>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation>लंदन हीथ्रो → कोपेनहेगन कास्त्रुप</translation>
    </message>
    <message>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation>एयरपोर्ट से कोंगेन्स न्यूटोर्व तक मेट्रो M2 से 15 मिनट।</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>न्यूहाउन से नहर की सैर</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>न्यूहाउन घाट</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>खुली नावें; जैकेट साथ ले जाएँ।</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>जारी</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>पिछली यात्रा</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>कोई तारीख़ नहीं</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 गतिविधि प्लान की गई</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 यात्री</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>यात्रा बदलें</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>लोगों के साथ शेयर करें…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>यात्रा आर्काइव करें</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n गतिविधि प्लान की गई</numerusform>
            <numerusform>%n गतिविधियाँ प्लान की गईं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n यात्री</numerusform>
            <numerusform>%n यात्री</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>दिन %1 हटाएँ?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>उस दिन के लिए प्लान की गई गतिविधि मिट जाएगी।</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>दिन हटाएँ</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ यात्रा</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ नई यात्रा</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>हाल में अपडेट किए गए</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>नाम (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>शुरू की तारीख़</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>यात्रा की अवधि</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>यात्राएँ खोजें…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>अभी कोई यात्रा नहीं</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>वीकेंड की सैर हो या लंबी यात्रा, दिन-ब-दिन प्लान करें।</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>उस दिन के लिए प्लान की गई %n गतिविधि मिट जाएगी।</numerusform>
            <numerusform>उस दिन के लिए प्लान की गई %n गतिविधियाँ मिट जाएँगी।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>यात्रा बदलें</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>नई यात्रा</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>जगहें, तारीख़ें और कौन आ रहा है, तय करें।</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>यात्रा बनाएँ</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>यात्रा का नाम (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>नाम ख़ाली छोड़ने पर मंज़िल ही यात्रा का शीर्षक बन जाएगी।</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>मंज़िल (जैसे लिस्बन)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>तारीख़ें</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>शुरू की तारीख़</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>अंत की तारीख़</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>अंत की तारीख़ शुरू की तारीख़ से पहले है।</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>यात्री</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>यात्रा के यात्री</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>इस यात्रा में लोगों को खोजें और जोड़ें।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>पूर्ववत नहीं हो सका — आइटम बदल गया है</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>“%1” आर्काइव किया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>“%1” हटाया गया</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>पिछली यात्रा</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>जारी</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>यात्रा कार्यक्रम</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>अभी कोई गतिविधि प्लान नहीं की गई</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>अगला · दिन %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>%n दिन में</numerusform>
            <numerusform>%n दिन में</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>%n हफ़्ते में</numerusform>
            <numerusform>%n हफ़्ते में</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>%n महीने में</numerusform>
            <numerusform>%n महीने में</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>1 में से %1 दिन</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%n में से %1 दिन</numerusform>
            <numerusform>%n में से %1 दिन</numerusform>
        </translation>
    </message>
</context>
</TS>
