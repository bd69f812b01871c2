<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Hébergement</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Jour %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Modifier l’activité</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>Ajouter une activité</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>Donne-lui un nom, choisis un jour, puis ajoute les détails de réservation.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>Qu’as-tu prévu&#xa0;?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>Lieu · brève description (facultatif)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>JOUR ET HEURE</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>Référence de réservation (facultatif)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>Tout ce qui mérite d’être retenu (facultatif)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Faire défiler les notes</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hôtel</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifier la dépense</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>Enregistrer la dépense</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>C’était pour quoi&#xa0;?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Payé par</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Plusieurs personnes</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Payé par %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Les paiements correspondent au total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Les paiements doivent totaliser %1 — actuellement %2.</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égale</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>Montant pour %1</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>%1 reste à attribuer</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>%1 au-delà du total</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>Choisis au moins une personne</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>Faire défiler la dépense</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Montant payé par %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Répartir avec %1</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>Faire défiler les choix</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>Effacer la date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Sélectionné&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>Effacer la date&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>La base de données n’est pas disponible.</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>Impossible de sauvegarder d’abord tes données actuelles, rien n’a donc été modifié.</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>La base de données est occupée. Réessaie.</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>La restauration a échoué (%1). Tes données n’ont pas été modifiées.</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>Faire défiler la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>Supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>«&#xa0;%1&#xa0;» sera supprimé définitivement. Action irréversible.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>Retour aux paramètres</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Rien dans les archives</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>Les espaces, voyages, budgets, listes et notes que tu archives apparaissent ici.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation>Supprimer %1 définitivement</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>Supprimé automatiquement aujourd’hui</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>Supprimé automatiquement dans 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>Les éléments archivés sont masqués partout. Ils sont supprimés définitivement après %n jour.</numerusform>
            <numerusform>Les éléments archivés sont masqués partout. Ils sont supprimés définitivement après %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>Supprimé automatiquement dans %n jour</numerusform>
            <numerusform>Supprimé automatiquement dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>Faire défiler les archives</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Paiement&#xa0;: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation>Cet appareil n’a pas de matériel Windows Hello.</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>Configure Windows Hello dans les paramètres de Windows pour l’utiliser ici.</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>Windows Hello est désactivé par une stratégie sur cet appareil.</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>Windows Hello est occupé. Réessaie dans un instant.</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Trop de tentatives Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>Windows Hello a été annulé.</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>Windows Hello n’a pas pu te vérifier.</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>La vérification biométrique a échoué.</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>Donne-lui un nom.</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Nouvelle checklist</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>Nouvel itinéraire</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>Donne un nom au voyage et fixe ses dates.</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>Nouveau registre des dépenses</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>Donne un nom au registre et choisis comment régler les dettes.</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>Budget lié</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nouveau bloc</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Modifier le bloc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>Où vas-tu&#xa0;? (facultatif)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>Début (facultatif)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>Fin (facultatif)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La date de fin est antérieure à la date de début.</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplifier les dettes</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>Régler les comptes avec le moins de paiements possible entre membres.</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>Ajouter ensuite la première dépense</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>Titre du bloc %1</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>Délier de l’espace</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>ce bloc</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>«&#xa0;%1&#xa0;» retiré</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>Le voyage lui-même reste dans le Planificateur de voyages.</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>La liste elle-même reste dans Listes de tâches.</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>Le budget lui-même reste sur la page Budget.</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>La note elle-même reste dans Notes.</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>«&#xa0;%1&#xa0;» sera retiré de cet espace.</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>Délier de l’espace&#xa0;?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Délier</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>Note archivée</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Cette note est archivée ou a été supprimée. Restaure-la depuis Paramètres → Archives.</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>«&#xa0;%1&#xa0;» est archivé ou a été supprimé. Restaure-le depuis Paramètres → Archives.</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas encore arrivé sur cet appareil.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Alt+Flèche haut et Alt+Flèche bas déplacent le bloc</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificateur de voyages</translation>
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
        <translation>quitte</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>on te doit %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>tu dois %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>on lui doit %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>doit %1</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Paiement&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation>DETTES SIMPLIFIÉES</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paie %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Tout le monde est quitte 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Active «&#xa0;Simplifier les dettes&#xa0;» pour voir le moins de paiements possible qui règlent chaque solde.</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>Enregistre le moins de paiements possible qui règlent chaque solde.</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>Faire défiler les soldes</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>Tu paies %1</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 te paie</translation>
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
        <translation>Délier de l’espace</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>Ouvrir le budget</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Ce budget est archivé ou a été supprimé. Restaure-le depuis Paramètres → Archives.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 payé</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bientôt dû</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>rien à payer</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 opération</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n opération</numerusform>
            <numerusform>%n opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>Répartition des dépenses</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Par catégorie</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>Par personne</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>La part de chaque personne dans les dépenses&#xa0;; «&#xa0;payé&#xa0;» est ce qu’elle a avancé.</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>Total dépensé par catégorie. Les remboursements ne sont pas comptés.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>payé %1</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>Part %1 · payé %2 · %3 du total</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · %2 d’un total de %3</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>Ajoute une dépense pour voir où va l’argent.</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Paiement&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hier, %1</translation>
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
        <translation>Payé par %1 · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Payé par %1</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>Aucun payeur</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>non répartie</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>répartie en&#xa0;%</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>répartie en parts</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>répartie par prix</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>réglée</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>en retard · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>échéance %1</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Prochaine&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prochaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation>%1 chacun</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>répartie entre %n personne</numerusform>
            <numerusform>répartie entre %n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Toutes les %n semaines</numerusform>
            <numerusform>Toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Tous les %n mois</numerusform>
            <numerusform>Tous les %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Tous les %n ans</numerusform>
            <numerusform>Tous les %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>Payé par toi</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Payé par toi · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>«&#xa0;%1&#xa0;» marquée comme payée</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>«&#xa0;%1&#xa0;» marquée comme non payée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifier la dépense</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>Marquer comme non payée</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marquer comme payée</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>Arrêter la répétition</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Supprimer la dépense</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>Archiver le budget</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 opération</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n opération</numerusform>
            <numerusform>%n opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membre</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membre</numerusform>
            <numerusform>%n membres</numerusform>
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
        <translation>Budget sans titre</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Enregistrement impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>Effacer les remboursements&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplifier les dettes</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>Moins de paiements, mêmes soldes.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>«&#xa0;Simplifier les dettes&#xa0;» compare ce que chacun a payé à ce que chacun doit, puis calcule le moins de paiements possible pour régler les comptes de tout le groupe. Au lieu que chacun rembourse tout le monde, un ou deux virements suffisent généralement.</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>L’activer ne change que ce qu’affiche «&#xa0;Voir les soldes&#xa0;». Aucun argent ne bouge tant que tu n’as pas confirmé «&#xa0;Simplifier les dettes et régler&#xa0;» à cet endroit.</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>Remboursements</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>Remboursements (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Aucune dépense pour l’instant</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>Note la première dépense pour suivre qui a payé et qui doit quoi.</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ Ajouter une dépense</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>Effacer les remboursements</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Voir l’historique</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aucun membre pour l’instant</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Ajouter des membres</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Tu dois</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>à régler</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>rien à payer</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>On te doit</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>à te rembourser</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>personne ne te doit rien</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Total des dépenses</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Soldes</translation>
    </message>
    <message>
        <source>View balances</source>
        <translation>Voir les soldes</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Régler les comptes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaces (dans %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Ajouter à un espace…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>Copier le résumé des soldes</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>Résumé copié — colle-le dans n’importe quelle discussion.</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>Impossible de copier le résumé.</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>Exporter les dépenses en CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>Impossible d’écrire le fichier CSV.</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>Le paiement enregistré est supprimé&#xa0;: les soldes reviennent à ce qui est encore dû.</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>Le paiement enregistré est supprimé&#xa0;: les soldes reviennent à ce qui est encore dû.</numerusform>
            <numerusform>Les %n paiements enregistrés sont supprimés&#xa0;: les soldes reviennent à ce qui est encore dû.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 opération</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n opération</numerusform>
            <numerusform>%n opérations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>Faire défiler le budget</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>Budget sans titre</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Membre %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Soldes&#xa0;:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 doit %2</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  on doit %2 à %1</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 est quitte</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>Tout le monde est quitte.</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>Pour régler les comptes&#xa0;:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 paie %2 %3</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Partagé depuis Quillhaven</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>Total dépensé&#xa0;: %1 (1 dépense)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>Total dépensé&#xa0;: %1 (%n dépense)</numerusform>
            <numerusform>Total dépensé&#xa0;: %1 (%n dépenses)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>en pourcentage</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>en parts</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>en montants exacts</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>à parts égales</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>quitte</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>on te doit %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>tu dois %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>on lui doit %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>doit %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>«&#xa0;%1&#xa0;» retirée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>«&#xa0;%1&#xa0;» archivé</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>%1 a enregistré un paiement</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 a ajouté «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>payé par %1</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>Rien n’a encore été ajouté.</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>Tu n’as encore rien ajouté ici.</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>Personne d’autre n’a encore rien ajouté ici.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>Historique du budget</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>Historique · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>Tout ce qui a été ajouté dans tous les budgets.</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>Tout ce qui a été ajouté à ce budget.</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>Supprimer cette opération — tu peux annuler</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>«&#xa0;%1&#xa0;» supprimée</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>Opération supprimée</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>Par moi</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>Par les autres</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Nouveau budget</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Donne-lui un nom et choisis avec qui le partager.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Créer le budget</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>Nom du budget (facultatif)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>DEVISE</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>Membres du budget</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>Cherche et ajoute des personnes à ce budget.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>%1 a encore un solde ouvert ici. Cette personne reste dans les soldes et dans Régler les comptes jusqu’à ce qu’il soit réglé.</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>Renommer le budget</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>Nom du budget</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>Laisse le nom vide et la première dépense deviendra le titre du budget.</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ Budget</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ Nouveau budget</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Voir l’historique</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Modifiés récemment</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nom (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>Rechercher des budgets…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>Aucun budget pour l’instant</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>Suis les dépenses d’un voyage, de ton foyer ou de tout ce que tu partages.</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>Soldes de tous les budgets</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>Touche une personne pour voir le détail</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>dans 1 budget</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>Solde sur tous les budgets&#xa0;: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>Ne fait partie d’aucun budget.</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>Soldes du groupe</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>Qui doit quoi à qui — avec le moins de paiements possible.</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>Qui doit quoi à qui dans ce budget.</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>Simplifier les dettes et régler</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>parts</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>Cette dépense n’existe plus — tes modifications n’ont pas été enregistrées</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifier la dépense</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>Choisis qui a payé et qui partage.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <translation>an</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>C’était pour quoi&#xa0;?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>PAYÉ LE</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>ÉCHÉANCE (FACULTATIF)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Date du paiement</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date d’échéance</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>RÉPÉTITION</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>Jusqu’au (facultatif)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Intervalle de répétition</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>PAYÉ PAR</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Plusieurs personnes</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Payé par %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Les paiements correspondent au total.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Les paiements doivent totaliser %1 — actuellement %2.</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>RÉPARTIR ENTRE</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>Répartir à parts égales</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>Répartir inégalement</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>Non répartie — %1 reste à la charge du payeur</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n personne · %1 chacun</numerusform>
            <numerusform>%n personnes · %1 chacun</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>Part de %1</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>Les pourcentages totalisent 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>Les pourcentages doivent totaliser 100&#xa0;% — actuellement %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>Total des parts&#xa0;: %1 — chacun paie sa part du total.</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>Les prix correspondent au total.</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>Les prix doivent totaliser %1 — actuellement %2.</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>Choisis au moins une personne entre qui répartir.</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Payé par</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>Répartie entre</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Payé le</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Réglée</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>À régler</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>Détails de la dépense</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>Ajoute quelqu’un d’autre à ce budget avant de régler les comptes.</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>Choisis la personne avec qui tu règles.</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>On doit %2 à %1 dans ce budget.</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>%1 doit %2 dans ce budget.</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%1 est déjà quitte dans %2.</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>Tu paies %2 à %1.</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 te paie %2.</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>C’est plus que les %1 restants — le solde s’inverserait.</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Paiement&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Régler les comptes</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>Enregistre un paiement entre toi et une autre personne.</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Enregistrer le paiement</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>Choisir une personne</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>dans %n budget</numerusform>
            <numerusform>dans %n budgets</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Montant payé par %1</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Répartir avec %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>Supprimer cette opération&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>Impossible d’enregistrer cette dépense.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>%1 a encore des soldes ouverts ici. Cette personne reste dans les soldes et dans Régler les comptes jusqu’à ce qu’ils soient réglés.</numerusform>
            <numerusform>%1 ont encore des soldes ouverts ici. Ces personnes restent dans les soldes et dans Régler les comptes jusqu’à ce qu’ils soient réglés.</numerusform>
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
        <translation>Faire défiler l’historique</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>Faire défiler les budgets</translation>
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
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>N’importe qui</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>«&#xa0;%1&#xa0;» supprimée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 sur %2 terminées</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>Ajouter une tâche…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Date d’échéance (facultatif)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>Attribuer la tâche à</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Terminées (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>Quillhaven s’est fermé de manière inattendue</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>Désolé pour ce souci.</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Créer un dossier d’assistance</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>Un dossier d’assistance contient le journal de l’app (sans mots de passe, jetons, adresses e-mail ni codes PIN), le rapport de plantage, les informations de version et tes réglages sans le code PIN. Rien n’est envoyé automatiquement.</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>Enregistré dans %1 — joins ce dossier quand tu contactes l’assistance.</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Impossible de créer le dossier d’assistance.</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>Taux du %1</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>Chiffres clés</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>Voyage, tâches, dépenses et solde en un coup d’œil</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>Prochain voyage</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>Ton prochain voyage et l’avancement de l’itinéraire</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>Factures réglées / total</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>Les prochaines tâches à faire</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>Les dernières nouveautés dans tes espaces</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>Tes espaces</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>Raccourcis vers chaque espace</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>Dernières nouveautés</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Ouvrir les espaces</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 bloc · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>Aucune activité pour l’instant — crée un espace pour commencer.</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloc · %1</numerusform>
            <numerusform>%n blocs · %1</numerusform>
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
        <translation>Aucune facture pour l’instant</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>Voir le budget</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>Dernière&#xa0;: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Aucune dépense pour l’instant</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>sur 1 facture</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>sur %n facture</numerusform>
            <numerusform>sur %n factures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>Les flèches déplacent la carte</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation>Personnaliser le tableau de bord</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>Affiche ou masque des cartes, puis fais glisser une poignée pour les réorganiser.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>Fais glisser une poignée pour déplacer une carte</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>Modifie pour réorganiser les cartes ou choisir celles qui s’affichent</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>Modifier le tableau de bord</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>Aucune carte affichée. Utilise Modifier le tableau de bord → Personnaliser pour en ajouter.</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>Tes espaces</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Ouvrir les espaces</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espace</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espace</numerusform>
            <numerusform>%n espaces</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloc</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membre</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membre</numerusform>
            <numerusform>%n membres</numerusform>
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
        <translation>Prochain voyage</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aucun voyage pour l’instant</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tâches à faire</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Dépenses du groupe</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 dépense</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Balance · %1</source>
        <translation>Solde · %1</translation>
    </message>
    <message>
        <source>Space balance</source>
        <translation>Solde de l’espace</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>on te doit</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>tu dois</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tout est réglé</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n terminée</numerusform>
            <numerusform>%n terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n dépense</numerusform>
            <numerusform>%n dépenses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>Dans tous tes espaces</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>Voir les tâches</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>En retard · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>Toutes les tâches de cette liste sont faites — bravo&#xa0;! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>Plus rien à faire — bravo&#xa0;! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n à faire</numerusform>
            <numerusform>%n à faire</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Prochain voyage</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aucun voyage pour l’instant</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>Ouvrir le voyage</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>Planifier le voyage</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>Itinéraire planifié</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>Planifier un voyage</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>Créer un budget</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>Nouvelle liste de tâches</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Écrire une note</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Bienvenue dans Quillhaven</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>Partage des dépenses, planifie des voyages et partage des listes de tâches avec les personnes qui comptent pour toi. Commence par un espace, puis ajoute ce dont tu as besoin.</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>Crée ton premier espace</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>Ou va directement à</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Supprimer le compte…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>Supprimer ton compte définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>Ton compte, ses appareils, tes adhésions aux groupes et les données chiffrées des groupes dont personne d’autre ne fait partie sont supprimés du serveur. Action irréversible.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>Cela supprime définitivement ton compte Quillhaven et ses données sur le serveur. Les éléments que tu as partagés restent chez les personnes qui y ont encore accès.</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>Garder mes données sur cet appareil</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>Elles restent ici et peuvent être utilisées en tant qu’invité</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>Elles sont effacées aussi et l’app redémarre</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>Tape %1 pour confirmer</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Enregistrement impossible — l’élément a changé</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>«&#xa0;%1&#xa0;» supprimée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ Ajouter une dépense</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Dépenses du groupe</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Ton solde</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>on te doit</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>tu dois</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>tout est réglé</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>Soldes et règlement</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Simplifier les dettes</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Régler les comptes</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>Les soldes et le moins de paiements possible pour les solder.</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>Ce que chacun doit ou ce qu’on lui doit.</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>Enregistrer mes paiements</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Tout afficher (%1)</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 transaction</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n transaction</numerusform>
            <numerusform>%n transactions</numerusform>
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
        <translation>Payé par %1 · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>Ta part&#xa0;: %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Modifier la dépense</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>Supprimer le paiement</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Supprimer la dépense</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Payé par toi · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>Tout effacer et réinitialiser&#xa0;?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>Quillhaven ne peut pas récupérer un code PIN oublié pour un invité. La réinitialisation efface TOUS les espaces, budgets, voyages, listes, notes et personnes de cet appareil, retire le code PIN et le verrouillage de l’app, et est irréversible. Exporte d’abord une sauvegarde si tu peux déverrouiller l’app autrement.</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>Effacer et réinitialiser</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>La réinitialisation a échoué — rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>Choisis un nouveau code PIN</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>Code PIN oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>Saisis un nouveau code PIN à 4 chiffres</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Saisis à nouveau le même code PIN pour confirmer</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>Confirme que c’est bien toi pour définir un nouveau code PIN</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>Impossible de récupérer un code PIN sur cet appareil</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>Réinitialiser l’app…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>Tu utilises Quillhaven en tant qu’invité, donc rien ne peut prouver que les données sont à toi. Le seul moyen de revenir est de réinitialiser l’app. Cela EFFACE toutes les données de cet appareil et désactive le verrouillage de l’app.</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>Les comptes connectés peuvent récupérer leurs données en se reconnectant.</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>Saisis le mot de passe de %1 pour choisir un nouveau code PIN.</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>Mot de passe du compte</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>Inscrit avec Google, Microsoft ou Apple&#xa0;? Vérifie plutôt avec ce service&#xa0;:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>Continuer avec %1</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Les codes PIN ne correspondent pas — recommence</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>En retirer un</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>Plus d’options pour %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>IconPicker</name>
    <message>
        <source>Icon %1</source>
        <translation>Icône %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>Remplacer tes données&#xa0;?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>Tout ce qui se trouve sur cet appareil — espaces, budgets, voyages, listes, notes et personnes — sera remplacé par le contenu de cette sauvegarde. Une sauvegarde de tes données actuelles est d’abord enregistrée dans Documents.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>Sauvegarde restaurée. Tes anciennes données ont été enregistrées dans %1</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Choisir une sauvegarde Quillhaven</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Sauvegarde Quillhaven (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exporté le %1</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>Ton code PIN, le verrouillage de l’app et ta connexion ne font pas partie d’une sauvegarde et restent inchangés.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>Tu restes connecté&#xa0;: les éléments de ton compte reviennent à la prochaine synchronisation, à côté de ceux restaurés.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Restauration de ta sauvegarde…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>Si tu as utilisé un compte sur cet appareil, ses éléments restent dans le compte et reviennent quand tu te reconnectes, à côté de ceux restaurés.</translation>
    </message>
</context>
<context>
    <name>ImportPopupPicker</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Remonter d’un dossier</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>Rien à choisir dans ce dossier.</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>Faire défiler les fichiers</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>Fichiers affichés</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>1 demande d’adhésion</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>Éléments que d’autres personnes ont partagés avec toi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>Aucune demande en attente.</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 veut partager %2 avec toi.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>Accepter ajoute l’élément à tes pages. Modifie ce choix dans Paramètres → Confidentialité → Rejoindre des groupes.</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>%n demande d’adhésion</numerusform>
            <numerusform>%n demandes d’adhésion</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO&#xa0;: nom de la société ou du développeur]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO&#xa0;: e-mail de contact de l’assistance]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO&#xa0;: date d’entrée en vigueur]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO&#xa0;: droit applicable et juridiction]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO&#xa0;: URL publique de delete-account.html]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Qui sommes-nous</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>Quillhaven est fourni par %1. Tu peux nous joindre à l’adresse %2. Cette politique explique ce que l’app fait de tes informations. Elle s’applique à partir du %3.</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>Données stockées sur ton appareil</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>Tes espaces, dépenses, budgets, voyages, listes de tâches, notes et personnes sont conservés dans une base de données sur ton appareil. Sans compte, rien n’en sort. Ton code PIN n’est conservé que sous forme de hachage salé. Le déverrouillage biométrique est géré par le système d’exploitation&#xa0;; Quillhaven ne reçoit jamais de données d’empreinte digitale ni de visage.</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>Compte et synchronisation facultatifs</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>Avec un compte, ton adresse e-mail, ton nom et ta couleur sont stockés sur le serveur Quillhaven (PocketBase), avec les clés publiques de tes appareils et tes groupes. Les espaces, budgets, voyages, listes et notes sont chiffrés de bout en bout sur ton appareil avec une clé de groupe avant d’être envoyés&#xa0;: le serveur ne stocke donc que des données qu’il ne peut pas lire. Les personnes avec qui tu partages un élément peuvent le lire. Se connecter avec Google, Microsoft ou Apple ne partage que le nom et l’adresse e-mail que le fournisseur renvoie.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>Désactivées par défaut. Quand «&#xa0;Partager des statistiques d’utilisation anonymes&#xa0;» est activé, des compteurs sommaires, comme les démarrages de l’app et les pages ouvertes, sont envoyés avec la version de l’app et la plateforme, sans ton compte, ton contenu ni aucun identifiant. Tu peux les désactiver à tout moment.</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>Diagnostic et assistance</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>Les journaux et rapports de plantage restent sur ton appareil, sans mots de passe, jetons, clés, adresses e-mail ni codes PIN. Ils n’en sortent que dans un dossier d’assistance que tu envoies toi-même.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>Pour convertir les devises, l’app peut demander des taux de change publics à un fournisseur. Ces requêtes ne contiennent aucune donnée personnelle au-delà de ce que révèle toute requête internet, comme ton adresse IP.</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>Tes choix et tes droits</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>Tu peux tout exporter (Paramètres → Données), le restaurer, le supprimer sur cet appareil (Paramètres → Données → Réinitialiser) et supprimer ton compte avec ses données sur le serveur (Paramètres → Mentions légales → Supprimer le compte, ou sur %1). Selon l’endroit où tu vis, tu peux avoir d’autres droits, comme l’accès, la rectification et la réclamation auprès d’une autorité de contrôle. Écris à %2.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservation</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>Les données du compte sont conservées jusqu’à la suppression du compte. Le supprimer efface ton profil, tes appareils, tes adhésions, tes invitations et les données chiffrées des groupes qui n’ont aucun autre membre.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>Quillhaven ne s’adresse pas aux enfants de moins de 13 ans, ou de moins de l’âge minimum dans ton pays.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>Nous pouvons mettre à jour cette politique. La date d’entrée en vigueur ci-dessus change alors.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Acceptation</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>En utilisant Quillhaven, tu acceptes ces conditions. L’app est fournie par %1, que tu peux joindre à l’adresse %2. Ces conditions s’appliquent à partir du %3.</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>Ce que fait l’app</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>Quillhaven suit les dépenses partagées, planifie des voyages et conserve des listes et des notes. Les soldes et les remboursements sont des calculs basés sur ce que tu saisis&#xa0;; l’app ne déplace pas d’argent.</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>Tes données et tes responsabilités</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>Tu es responsable de l’exactitude de ce que tu saisis, de la sécurité de ton appareil et de ton code PIN, et de tes sauvegardes (Paramètres → Données → Exporter). Un invité qui oublie son code PIN ne peut revenir qu’en réinitialisant l’app, ce qui efface les données de l’appareil.</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>Comptes et partage</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>Garde tes identifiants de connexion confidentiels. Les éléments que tu partages peuvent être lus par les personnes avec qui tu les partages. N’utilise pas l’app de manière illégale ni pour harceler qui que ce soit.</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>Aucune garantie</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>L’app est fournie telle quelle, sans garantie. Dans les limites permises par la loi, aucune responsabilité n’est assumée pour les pertes de données, les erreurs de calcul ou les dommages indirects.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Résiliation</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>Tu peux cesser d’utiliser l’app et supprimer ton compte à tout moment. Les comptes qui abusent du service peuvent être suspendus.</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>Droit applicable</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>Ces conditions sont régies par %1.</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>Nous pouvons mettre à jour ces conditions. Utiliser l’app après une modification signifie que tu acceptes les nouvelles conditions.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>Lier une liste de tâches</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>Lier un voyage</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>Lier un budget</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>Lier une note</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>L’élément reste aussi sur sa propre page. Délie-le quand tu veux depuis le menu ⋯ du bloc.</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>Il n’y a encore rien à lier.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>Dans cet espace</translation>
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
        <translation>Empreinte digitale / reconnaissance faciale</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>Trop de tentatives — réessaie dans %1</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>Code PIN incorrect — réessaie</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>Déverrouillage biométrique indisponible — saisis ton code PIN</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>Quillhaven est verrouillé</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>Déverrouiller avec %1</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>Saisis ton code PIN à 4 chiffres pour déverrouiller</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>En attente de Windows Hello…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>En attente de la biométrie…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Utiliser Windows Hello</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>Code PIN oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>Les données biométriques restent sur cet appareil.</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>Le code PIN est stocké uniquement sur cet appareil.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>Utilise au moins 8 caractères pour le mot de passe.</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>Saisis d’abord ton adresse e-mail.</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>Si ce compte existe, un lien de réinitialisation est en route.</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>Partage tes voyages. Divise les frais.</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>Connecte-toi pour synchroniser tes appareils et partager avec tes amis, ou continue en tant qu’invité.</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>Le mode invité garde tes espaces uniquement sur cet appareil. Connecte-toi pour synchroniser tes appareils et partager avec d’autres. Tu pourras te connecter plus tard depuis les paramètres.</translation>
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
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>Mot de passe (8 caractères min.)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Un instant…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Continuer avec Microsoft</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Termine la connexion avec Apple…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>Termine la connexion avec %1 dans ton navigateur, puis reviens ici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>Continuer en tant qu’invité</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>Sur cet appareil</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>La réinitialisation a échoué — tes données n’ont pas été modifiées.</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Déverrouiller Quillhaven</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificateur de voyages</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 espace</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloc</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membre</translation>
    </message>
    <message>
        <source>1 list</source>
        <translation>1 liste</translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation>1 note · propre à cet appareil</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 voyage</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 activité</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 budget</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 enregistrés</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>Apparence, compte, confidentialité et infos sur l’app</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>Restaure les éléments archivés ou supprime-les définitivement</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Tu es à jour</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 non lue</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>Tes espaces en un coup d’œil</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n espace</numerusform>
            <numerusform>%n espaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membre</numerusform>
            <numerusform>%n membres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n liste</numerusform>
            <numerusform>%n listes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n à faire</numerusform>
            <numerusform>%n à faire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n à échéance proche</numerusform>
            <numerusform>%n à échéance proche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n note · propre à cet appareil</numerusform>
            <numerusform>%n notes · propres à cet appareil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation>
            <numerusform>%n voyage</numerusform>
            <numerusform>%n voyages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n activité</numerusform>
            <numerusform>%n activités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n à venir</numerusform>
            <numerusform>%n à venir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n budget</numerusform>
            <numerusform>%n budgets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n non lue</numerusform>
            <numerusform>%n non lues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>Rechercher des membres à ajouter…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>Tout le monde est déjà dans cette liste.</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>Aucun membre ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 en attente</translation>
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
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>Écris quelque chose…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Rien d’écrit pour l’instant.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Enregistrement impossible — l’élément a changé</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>Écris quelque chose qui mérite d’être gardé…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Pas encore de contenu</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· Afficher moins</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· Afficher plus</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titre (facultatif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>Afficher moins de %1</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Afficher plus de %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaces (dans %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Ajouter à un espace…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>Archiver la note</translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>Les notes sont propres à cet appareil.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>Créer la note</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titre (facultatif)</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Faire défiler la note</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>Note sans titre</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>Liste de bagages pour Lisbonne</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>Passeport et cartes d’identité
Adaptateurs de voyage (type F)
Crème solaire et chapeaux
Chaussures de marche confortables
Copies des confirmations de réservation</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>Règles de la coloc</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>Silence de 22 h à 7 h.
Qui cuisine ne fait pas la vaisselle.
Le recyclage sort le mardi et le vendredi.
Préviens les autres avant d’inviter quelqu’un à dormir.</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>Idées de week-end prolongé</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>Un chalet au bord du lac avec sauna, une balade gourmande à Porto ou une virée à vélo le long de la côte. Vérifier les prix des trains avant de réserver quoi que ce soit.</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>Impossible d’ouvrir la note — elle a été archivée ou supprimée</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>Note sans titre</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>«&#xa0;%1&#xa0;» archivée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ Note</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ Nouvelle note</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>Trier les notes</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>Modifiées récemment</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nom (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Plus anciennes d’abord</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Rechercher des notes…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aucune note pour l’instant</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>Note une idée, une liste ou quelque chose à retenir.</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Faire défiler les notes</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>Aucune notification non lue</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 notification non lue</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n notification non lue</numerusform>
            <numerusform>%n notifications non lues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>Non lues</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>Rien ne requiert ton attention pour le moment.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Tu es à jour</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>Tout est lu</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 non lue</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n non lue</numerusform>
            <numerusform>%n non lues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Bienvenue dans Quillhaven</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>Partage des frais, planifie des voyages et tiens des listes de tâches avec les personnes qui partagent ta vie. Un petit tour prend moins d’une minute.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>Un espace est un lieu partagé pour un foyer, un voyage ou un groupe. Ajoute-y des dépenses, des listes et des notes sous forme de blocs.</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>Planifie les jours, les lieux et les activités, et vois ce qui arrive.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>Suis les dépenses et qui doit quoi à qui. Les factures récurrentes, comme le loyer, peuvent se répéter toutes seules.</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>Des checklists à partager, avec échéances et rappels.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>Note ce qui te passe par la tête. Les notes peuvent aussi se trouver dans un espace.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>Les rappels de factures, de tâches et de voyages s’affichent ici.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>Choisis un thème, active le verrouillage de l’app et retrouve les éléments archivés. Rien n’est jamais retiré pour de bon&#xa0;: touche Annuler ou restaure l’élément depuis les archives.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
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
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation>1 itinéraire</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 registre</translation>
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
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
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
            <numerusform>%n itinéraire</numerusform>
            <numerusform>%n itinéraires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n registre</numerusform>
            <numerusform>%n registres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n budget</numerusform>
            <numerusform>%n budgets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>Cette page ne fait pas encore partie de cette version.</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>En attente de synchronisation</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>Pas encore synchronisé — sera envoyé une fois en ligne</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>Code PIN, %1 chiffre sur %n saisi</numerusform>
            <numerusform>Code PIN, %1 chiffres sur %n saisis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>Effacer le dernier chiffre</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Saisis ton mot de passe.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifie ta connexion et réessaie.</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>Ce mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>Impossible de vérifier le mot de passe.</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>C’est un autre compte. Connecte-toi avec le compte présent sur cet appareil.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>Impossible de joindre le serveur. Ton compte n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>Le compte n’a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Aucun fichier n’a été choisi.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>Le fichier est trop volumineux pour être une sauvegarde Quillhaven.</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>Ce n’est pas une sauvegarde Quillhaven (JSON non valide).</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>Ce n’est pas une sauvegarde Quillhaven.</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>Cette sauvegarde n’a pas de numéro de version.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>Cette sauvegarde a été créée par une version plus récente de Quillhaven. Mets l’app à jour pour la restaurer.</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>La sauvegarde ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>La sauvegarde est endommagée (table %1).</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>La sauvegarde est endommagée (table %1, id %2).</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>Il y a %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>Il y a %1 h</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>Connecte-toi pour garder tes données</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>Le mode invité reste uniquement sur cet appareil. Connecte-toi pour synchroniser et partager.</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 tâche en retard</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n tâche en retard</numerusform>
            <numerusform>%n tâches en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>Dans tes listes de tâches et les checklists de tes espaces</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>Facture en retard&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n facture en retard</numerusform>
            <numerusform>%n factures en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>Échéance dépassée le %1 · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>Consulte-les dans Budget</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>Facture bientôt due&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n facture bientôt due</numerusform>
            <numerusform>%n factures bientôt dues</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>Échéance le %1 · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>À venir&#xa0;: %1 se renouvelle le %2</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 a ajouté «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n nouvelle dépense partagée</numerusform>
            <numerusform>%n nouvelles dépenses partagées</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>Enregistrées par d’autres ces 3 derniers jours</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 veut partager %2 avec toi</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>%n invitation au partage</numerusform>
            <numerusform>%n invitations au partage</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>Accepte ou refuse dans les paramètres</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>En attente de l’acceptation de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n invitation toujours en attente</numerusform>
            <numerusform>%n invitations toujours en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>La demande s’affichera à sa prochaine connexion</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 a refusé ton invitation</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>%n invitation refusée</numerusform>
            <numerusform>%n invitations refusées</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>Tu peux l’inviter de nouveau depuis le menu de partage de l’élément</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 a rejoint %2 que tu partages</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>Ouvre-le pour voir les dernières modifications</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 modification en attente d’envoi</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>La synchronisation a échoué.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>Conflits (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>Éléments modifiés sur deux appareils&#xa0;; la modification la plus récente l’emporte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) veut partager %3 avec toi.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Changer de compte</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>Connecte-toi pour synchroniser tes appareils et partager des espaces, voyages, listes, budgets et notes.</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>Tes données restent sur cet appareil quand tu te déconnectes&#xa0;; elles se synchronisent de nouveau quand tu te reconnectes.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>Répartition par défaut</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>Comment les nouvelles dépenses sont réparties</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égale</translation>
    </message>
    <message>
        <source>By %</source>
        <translation>En&#xa0;%</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>En parts</translation>
    </message>
    <message>
        <source>By price</source>
        <translation>Par prix</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>Change le symbole affiché sur les montants. Les montants existants ne sont pas convertis.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>Activer %1 pour Quillhaven</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>Désactiver %1 pour Quillhaven</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Retirer %1&#xa0;?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>Cette personne disparaît de toutes les listes de choix ici. Les dépenses, tâches et soldes qui la mentionnent déjà gardent son nom.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>Non vérifié — rien n’a changé</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>Suit le thème du système</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>Réglé manuellement · touche pour suivre le système</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>Utilisée pour les boutons, la sélection et les liens</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>Réduit ou agrandit le texte dans toute l’app</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>Changement immédiat, sans redémarrage</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>Me rappeler les tâches et factures en retard</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>Rappels de factures</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>M’avertir avant l’échéance d’une facture ou le renouvellement d’une dépense récurrente</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 jours avant</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 jours avant</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>Alertes de dépenses</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>M’avertir quand quelqu’un enregistre une dépense partagée</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>Mises à jour des voyages</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>M’avertir quand l’itinéraire change</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ Ajouter une personne</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>Toutes les personnes avec qui tu partages des espaces, budgets, voyages et listes.</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (cet appareil)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>Retirer la personne</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>Elle pourra ensuite être ajoutée aux espaces, budgets, voyages et listes.</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>Les modifications s’affichent partout où cette personne apparaît.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>Désactiver le verrouillage</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>Définir un code PIN</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>Saisis ton code PIN actuel</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>Choisis un code PIN à 4 chiffres pour l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Saisis à nouveau le même code PIN pour confirmer</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>Code PIN incorrect — réessaie</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Les codes PIN ne correspondent pas — recommence</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>Code PIN demandé quand tu reviens dans l’app</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>Désactivé — l’app reste ouverte sur cet appareil</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>Active d’abord l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>Non disponible sur cet appareil</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>S’ouvre au démarrage&#xa0;; ensuite, utilise le bouton ou le code PIN</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>Utilise %1 au lieu de taper le code PIN</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Verrouiller maintenant</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>Masque tes espaces jusqu’à la saisie du code PIN</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>Rejoindre des groupes</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>Les invitations t’ajoutent immédiatement</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>Me demander d’abord&#xa0;; les demandes s’affichent quand je me connecte</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Me demander d’abord</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>Accepter automatiquement</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Partager des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>Compteurs sommaires uniquement (démarrages, pages ouvertes) — ni compte, ni contenu</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>Désactivé — rien n’est envoyé</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>Version 1.0 · Conçue avec Qt %1</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>Partage des dépenses, planifie des voyages et tiens des listes de tâches partagées au même endroit.</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Faire la visite</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>Un rapide tour des principales sections de l’app</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>Exporter les espaces, budgets et voyages en JSON</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sauvegarde enregistrée dans %1</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>Impossible d’écrire le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>Restaure les espaces, voyages, budgets, listes et notes archivés, ou supprime-les définitivement</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation>Remplace tes données par un fichier de sauvegarde créé avec Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>Réinitialiser toutes les données</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>Restaure les espaces et listes d’exemple fournis</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>Supprime tous les espaces, budgets, voyages, listes et notes de cet appareil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Créer un dossier d’assistance</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>Journaux (sans données secrètes), rapports de plantage, versions et paramètres dans un dossier à envoyer à l’assistance</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>Dossier d’assistance enregistré dans %1</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Impossible de créer le dossier d’assistance.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>Ce que Quillhaven stocke et partage</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>Les règles d’utilisation de l’app</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>Télécharger mes données</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>Tout ce qui est sur cet appareil, plus ton profil de compte, en JSON</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>Tout ce qui est sur cet appareil, en JSON</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>Tes données ont été enregistrées dans %1</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>Impossible d’écrire le fichier.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>Supprime définitivement ton compte et ses données sur le serveur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>Revenir aux données d’exemple&#xa0;?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>Réinitialiser toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Action irréversible.</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>Réinitialiser et redémarrer</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>La réinitialisation a échoué — tes données n’ont pas été modifiées.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>Tous les espaces, budgets, voyages, listes de tâches, notes et membres de cet appareil seront supprimés et remplacés par les exemples fournis. Tes préférences et le verrouillage de l’app sont conservés.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>Tous les espaces, budgets, voyages, listes de tâches, notes et membres de cet appareil seront supprimés. Tes préférences et le verrouillage de l’app sont conservés.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>Tu restes connecté&#xa0;: les éléments de ton compte reviennent à la prochaine synchronisation&#xa0;; les modifications pas encore envoyées sont perdues.</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>Conseil&#xa0;: exporte d’abord une sauvegarde. Quillhaven redémarre pour terminer la réinitialisation.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n modification en attente d’envoi</numerusform>
            <numerusform>%n modifications en attente d’envoi</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>Dernière synchro à l’instant</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>Dernière synchro il y a 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>Dernière synchro il y a %n minute</numerusform>
            <numerusform>Dernière synchro il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>Dernière synchro il y a 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>Dernière synchro il y a %n heure</numerusform>
            <numerusform>Dernière synchro il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>Dernière synchro il y a 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>Dernière synchro il y a %n jour</numerusform>
            <numerusform>Dernière synchro il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problème de synchronisation</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Hors ligne · 1 modification en attente</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Hors ligne · %n modification en attente</numerusform>
            <numerusform>Hors ligne · %n modifications en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Faire défiler les paramètres</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Lire la politique de confidentialité</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>Lire les conditions d’utilisation</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restauration…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Vérification de la sauvegarde…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>Enregistrement d’une copie de tes données…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>Remplacement de tes données…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>Si tu as utilisé un compte sur cet appareil, ses éléments restent dans le compte et reviennent quand tu te reconnectes&#xa0;; les modifications pas encore envoyées sont perdues.</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>Soldes à régler</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>On te doit</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Tu dois</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>Tout est réglé</translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation>Env. %1</translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation>SOLDES</translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation>PAIEMENTS SIMPLIFIÉS</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>Tu dois %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 doit %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Tout le monde est quitte 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Active «&#xa0;Simplifier les dettes&#xa0;» pour voir le moins de paiements possible qui règlent chaque solde.</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>Régler les comptes</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>Enregistre les paiements ci-dessus qui te concernent, pour que ton solde revienne à zéro.</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>Faire défiler le règlement</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 te doit</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>cet espace</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>ce voyage</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>cette liste de tâches</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>ce budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>cette note</translation>
    </message>
    <message>
        <source>item</source>
        <translation>cet élément</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>Saisis l’adresse e-mail de la personne à ajouter.</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>Impossible d’ajouter %1.</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>%1 a été ajouté à tes personnes sur cet appareil. Tu peux déjà l’inclure dans les répartitions&#xa0;; invite cette personne quand elle aura un compte.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Retirer %1&#xa0;?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>Cette personne ne recevra plus les modifications de %1. Ce qu’elle a déjà reste sur ses appareils.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>Quitter %1&#xa0;?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>Tu ne reçois plus les modifications des autres. Ta copie reste sur cet appareil.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Partager «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>Partage de %1 · chiffré de bout en bout</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>Toi seul peux voir %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>Connecte-toi pour partager. Le mode invité garde tout sur cet appareil.</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>AJOUTER PAR E-MAIL</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nom@exemple.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Recherche d’un compte Quillhaven…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>Aucun compte Quillhaven n’utilise %1. L’ajouter comme personne sur cet appareil&#xa0;?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>Les voyages, listes de tâches, budgets et notes affichés dans cet espace sont partagés avec lui.</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONNES</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (toi)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · propriétaire</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>Retirer de %1</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · a refusé</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · en attente d’acceptation</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Annuler l’invitation</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>CODE DE SÉCURITÉ</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>Compare-le avec les personnes avec qui tu partages&#xa0;: un code identique signifie que personne entre vous ne peut lire tes données.</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>Arrêter le partage (quitter)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisé à l’instant</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Planificateur de voyages</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Réduire la barre latérale</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Développer la barre latérale</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>NAVIGATION</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>ESPACES PARTAGÉS</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>Passer en mode clair</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>Passer en mode sombre</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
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
        <translation>Cet espace est encore vide</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>Ajoute une note, une checklist, un itinéraire ou un registre des dépenses pour commencer.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>Lier une liste, un voyage, un budget ou une note existants</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>Registre des dépenses</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>Lier une liste de tâches…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>Lier un voyage…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>Lier un budget…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>Lier une note…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>Ajouter une dépense…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>Partager cet espace</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ Bloc</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ Ajouter un bloc</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aucun membre pour l’instant</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Ajouter des membres</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>rien d’ajouté pour l’instant</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Tâches à faire</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>pas encore de checklist</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Dépenses du groupe</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>pas encore de registre</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>Appuie longuement pour réorganiser</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifier l’espace</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gérer les membres</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archiver l’espace</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n terminée</numerusform>
            <numerusform>%n terminées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 dépense</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n dépense</numerusform>
            <numerusform>%n dépenses</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>Faire défiler l’espace</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>Fais glisser ou appuie sur Alt+↑/↓ pour réorganiser</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>Afficher «&#xa0;%1&#xa0;» comme bloc dans un espace.</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>«&#xa0;%1&#xa0;» est dans 1 espace. Délier retire seulement le bloc.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» est dans %n espace. Délier retire seulement le bloc.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» est dans %n espaces. Délier retire seulement le bloc.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>Il n’y a pas encore d’espace. Crées-en un sur la page Espaces.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Délier</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>Délier de %1</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Ajouter à %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>«&#xa0;%1&#xa0;» délié</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 tâche à faire</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n tâche à faire</numerusform>
            <numerusform>%n tâches à faire</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 bloc</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Aucun bloc pour l’instant</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>Aucune dépense</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>Aucun membre</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifier l’espace</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Gérer les membres</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Archiver l’espace</translation>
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
        <translation>Espace sans titre</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>Voyage au Japon 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>Tokyo, Kyoto et les feuilles de fin d’automne</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>Aperçu du voyage</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Objectifs&#xa0;:&lt;/b&gt; les temples de Kyoto, une soirée à Shinjuku, un vrai onsen et autant de ramen que possible.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Départ le 12 nov., retour le 24 nov.&lt;/li&gt;&lt;li&gt;Budget&#xa0;: environ 1&#xa0;500&#xa0;€ par personne&lt;/li&gt;&lt;li&gt;Les feuilles d’automne sont à leur apogée à Kyoto la dernière semaine de novembre&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Garder les reçus de tout ce qui est partagé. &lt;i&gt;L’ajouter aux dépenses le jour même.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>Avant de partir</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>Idées à caser</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Excursion d’une journée à Nara pour le parc aux daims&lt;/li&gt;&lt;li&gt;Dîner dans un izakaya à Golden Gai&lt;/li&gt;&lt;li&gt;Shopping de céramiques à Kappabashi&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>Réserver le JR Pass</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>Prévoir des vêtements superposables</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>Réserver un créneau teamLab</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>Confirmer l’heure d’arrivée à l’hôtel</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>Installer Suica sur le téléphone</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>Imprimer l’assurance voyage</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>Vols Milan → Tokyo</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>Hôtel Gracery Shinjuku</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>Billets teamLab Planets</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>Shinkansen Tokyo → Kyoto</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Cartes Suica</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>Ichiran Ramen</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>Dîner au Sushi Zanmai</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>Snacks du konbini</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>Appartement 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>Loyer, factures et le frigo qui n’est jamais plein</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>Tâches de la maison</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>Factures communes</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Règles de la maison</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Poubelles&lt;/b&gt; à sortir le mardi soir&#xa0;; silence après 22 h.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Propriétaire&#xa0;: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Double des clés&#xa0;: chez Luca, le voisin&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>Payer le loyer de novembre</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>Appeler le plombier pour l’évier</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>Racheter des produits ménagers</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>Sortir le recyclage</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>Renouveler l’abonnement internet</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>Loyer de novembre</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>Facture d’électricité</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>Club de lecture</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>Lectures du mois, snacks et une salle bien éclairée</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ce mois-ci&#xa0;: &lt;b&gt;Les Vestiges du jour&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara et le Soleil&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Prochaine rencontre jeudi à 19 h 30&#xa0;; apporte une question pour le groupe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>Préparer la rencontre</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>Cagnotte livres</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>Choisir le livre de décembre</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>Réserver la salle pour jeudi</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>Envoyer les invitations</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>Commander les snacks</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>Location de la salle</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>Snacks du club de lecture</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>Nouvelle bouilloire</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>«&#xa0;%1&#xa0;» archivé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ Espace</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ Nouvel espace</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Modifiés récemment</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nom (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>Le plus de blocs</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>Le plus de membres</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>Rechercher des espaces…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>Aucun espace pour l’instant</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>Un espace réunit un voyage, une coloc ou un club dans un fil partagé&#xa0;: notes, tâches, itinéraire et dépenses ensemble.</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>Nouvel espace</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>Donne-lui un nom, choisis une icône et invite des personnes.</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>Créer l’espace</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>Nom de l’espace</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>Brève description (facultatif)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>ICÔNE</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>DEVISE</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Modifier l’espace</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>Membres de l’espace</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>Cherche et ajoute des personnes à cet espace.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Hébergement</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>Version de cet appareil conservée</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>Version du cloud reprise</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflits de synchronisation</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 élément a été modifié sur deux appareils</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>Aucun conflit. Quand deux appareils modifient le même élément, la modification la plus récente l’emporte et s’affiche ici.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n élément a été modifié sur deux appareils</numerusform>
            <numerusform>%n éléments ont été modifiés sur deux appareils</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>Tu es hors ligne. Les modifications se synchroniseront à ton retour en ligne.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur Quillhaven. Vérifie ta connexion et réessaie.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>Ta session a expiré. Reconnecte-toi.</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>Non autorisé (accès refusé). Tu n’as peut-être plus accès à cet élément.</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>Trop de requêtes. Réessaie dans un instant.</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>Le serveur a rencontré un problème (erreur %1). Réessaie plus tard.</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>La requête a échoué (erreur %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>Impossible d’enregistrer la clé de synchronisation de cet appareil. Vérifie le gestionnaire d’identifiants du système.</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>Le serveur n’a pas créé le groupe</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>Impossible d’enregistrer la clé du groupe sur cet appareil. Vérifie le gestionnaire d’identifiants du système.</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>Cet appareil attend encore une clé d’un autre appareil.</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>Certaines modifications partagées n’ont pas pu être déchiffrées.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>un voyage</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>une liste de tâches</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>un budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>une note</translation>
    </message>
    <message>
        <source>item</source>
        <translation>un élément</translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation>Connecte-toi pour partager.</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>Cet élément ne peut pas être modifié d’ici.</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 a rejoint immédiatement — son compte accepte les invitations automatiquement.</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>%1 a été invité. L’élément apparaîtra dès l’acceptation de l’invitation.</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>Aucun compte Quillhaven n’utilise %1.</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>Connecte-toi pour rechercher des comptes.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Hors ligne · 1 modification en attente</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisé à l’instant</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Synchronisé il y a %1 min</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisé le %1</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Hors ligne · %n modification en attente</numerusform>
            <numerusform>Hors ligne · %n modifications en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>Modifie le titre, l’échéance ou la personne assignée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Titre de la tâche</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Date d’échéance (facultatif)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASSIGNÉE À</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>En retard · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>Passer au thème clair</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Passer au thème sombre</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 à échéance proche</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tout est fait</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 faites</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 membre</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>Archiver la liste</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n à échéance proche</numerusform>
            <numerusform>%n à échéance proche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n membre</numerusform>
            <numerusform>%n membres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n à faire</numerusform>
            <numerusform>%n à faire</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>Liste sans titre</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>«&#xa0;%1&#xa0;» supprimée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>1 tâche terminée effacée</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Aucun membre pour l’instant</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Ajouter des membres</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>tâches</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>pas encore de tâches</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>en retard ou dans les 7 jours</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>%n tâche terminée effacée</numerusform>
            <numerusform>%n tâches terminées effacées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 sur %2 terminées</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>Dans 1 espace · ajouter ou délier</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Ajouter à un espace</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>Partager cette liste</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Ajouter une tâche</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>Dans %n espace · ajouter ou délier</numerusform>
            <numerusform>Dans %n espaces · ajouter ou délier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 à faire</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Aucune tâche pour l’instant</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>Ajoute la première tâche pour lancer cette liste.</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Ajouter une tâche</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Terminées (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Effacer les terminées</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n à faire</numerusform>
            <numerusform>%n à faire</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <source>+ List</source>
        <translation>+ Liste</translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation>+ Nouvelle liste</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Modifiées récemment</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nom (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>Rechercher des listes…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>Aucune liste pour l’instant</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>Crée une liste pour un voyage, ton foyer ou tout ce que tu partages.</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>«&#xa0;%1&#xa0;» archivée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>Nouvelle liste de tâches</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Donne-lui un nom et choisis avec qui la partager.</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>Créer la liste</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>Nom de la liste (facultatif)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MEMBRES</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>Fixe une échéance ou choisis pour qui c’est.</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Qu’est-ce qu’il faut faire&#xa0;?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Date d’échéance (facultatif)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ASSIGNÉE À</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>Membres de la liste</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>Cherche et ajoute des personnes à cette liste.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>Laisse le nom vide et la première tâche deviendra le titre de la liste.</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>Liste sans titre</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>Préparatifs pour Lisbonne</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renouveler le passeport</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>Réserver les vols</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>Réserver l’appartement</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>Souscrire une assurance voyage</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>Changer un peu d’argent</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>Organiser l’excursion à Sintra</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>Emporter chargeurs et adaptateurs</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>Partager l’itinéraire avec tout le monde</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>Tâches de la coloc</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>Payer la facture d’électricité</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>Sortir le recyclage</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>Détartrer la bouilloire</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>Arroser les plantes</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>Finir le chapitre 12</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>Choisir le livre du mois prochain</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>Apporter des snacks pour la rencontre</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>«&#xa0;%1&#xa0;» retirée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Ajouter une activité</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Ce voyage est archivé ou a été supprimé. Restaure-le depuis Paramètres → Archives.</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>Commencer un nouvel itinéraire</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>Rien de prévu pour ce jour — «&#xa0;Ajouter une activité&#xa0;» pour le planifier.</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Modifier l’activité</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Supprimer l’activité</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>Voyage sans titre</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Voyage passé</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Pas de dates</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 activité</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>Rien de prévu pour ce jour</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>Ajoute un vol, un hôtel, un repas ou une chose à faire.</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ Ajouter la première activité</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>Dans 1 espace · ajouter ou délier</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Ajouter à un espace</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>Partager ce voyage</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Ajouter une activité</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VOYAGEURS</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>Aucun voyageur pour l’instant</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Voyageurs</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>Ajouter des voyageurs</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>chaque jour planifié</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>partagent ce voyage</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ Jour</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− Jour</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Modifier le voyage</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Espaces (dans %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Ajouter à un espace…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Ajouter un jour</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>Retirer le dernier jour</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archiver le voyage</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n activité</numerusform>
            <numerusform>%n activités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>Dans %n espace · ajouter ou délier</numerusform>
            <numerusform>Dans %n espaces · ajouter ou délier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n planifié</numerusform>
            <numerusform>%n planifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>sur 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>sur %n jour</numerusform>
            <numerusform>sur %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>Faire défiler le voyage</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>Voyage sans titre</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>Portugal %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>Lisbonne et Porto</translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation>LHR → LIS · TAP TP1351</translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation>Londres Heathrow → Lisbonne Humberto Delgado</translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation>Sièges 14A–14D. Deux bagages en soute inclus&#xa0;; l’enregistrement en ligne ouvre 36 h avant.</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>Casa do Largo</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>Arrivée · 3 nuits</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>Boîte à clés près de la porte bleue&#xa0;; code envoyé le matin de l’arrivée.</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>Dîner à la Taberna da Rua</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>Alfama</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>Table pour quatre réservée au nom d’Ana. Espèces de préférence.</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>Tour de Belém</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>Bord de l’eau à Belém</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>Entrée à heure fixe&#xa0;; arriver 15 minutes en avance avec une pièce d’identité.</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>Pastéis de nata à Belém</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>Rua de Belém</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>La file avance vite&#xa0;; en prendre une douzaine pour plus tard.</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>Trajet en tram 28</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>Depuis Martim Moniz</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>Monter au premier arrêt pour avoir une place. Le pass journée est valable.</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>Alfa Pendular pour Porto</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>Lisboa Santa Apolónia → Porto Campanhã</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>Voiture 4, places 21–24. Environ trois heures.</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>Ribeira Guesthouse</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>Arrivée · 4 nuits</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>Bagages acceptés dès 10 h.</translation>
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
        <translation>Le ticket est déduit du prix d’un livre.</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>Visite d’une cave de porto</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>Vila Nova de Gaia</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>Traverser le pont Dom Luís I par le tablier supérieur.</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>Week-end à Barcelone</translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation>Barcelone</translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation>LGW → BCN · Vueling VY7823</translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation>Londres Gatwick → Barcelone El Prat</translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation>Bagages cabine uniquement. Aerobús vers le centre toutes les 10 minutes.</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>Hotel Casa Gòtica</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>Arrivée · 2 nuits</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>Arrivée tardive confirmée par e-mail.</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>Montée à Montjuïc</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>Depuis la Plaça d’Espanya</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>Prendre de l’eau&#xa0;; le téléphérique pour redescendre accepte la carte.</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>Tapas à El Born</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>Carrer de Montcada</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>Pas de réservation&#xa0;; s’inscrire tôt sur la liste.</translation>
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
        <translation>Métro M2 de l’aéroport à Kongens Nytorv en 15 minutes.</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>Balade en bateau depuis Nyhavn</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>Quai de Nyhavn</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>Bateaux ouverts&#xa0;; prendre une veste.</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Voyage passé</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Pas de dates</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 activité planifiée</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 voyageur</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Modifier le voyage</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Partager avec des personnes…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Archiver le voyage</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n activité planifiée</numerusform>
            <numerusform>%n activités planifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n voyageur</numerusform>
            <numerusform>%n voyageurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>Retirer le jour %1&#xa0;?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>L’activité prévue ce jour-là sera supprimée.</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>Retirer le jour</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ Voyage</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ Nouveau voyage</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Modifiés récemment</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Nom (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>Durée du voyage</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>Rechercher des voyages…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Aucun voyage pour l’instant</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>Planifie un week-end ou un long périple, jour après jour.</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>L’activité prévue ce jour-là sera supprimée.</numerusform>
            <numerusform>Les %n activités prévues ce jour-là seront supprimées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>Modifier le voyage</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>Nouveau voyage</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>Choisis les lieux, les dates et qui vient.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>Créer le voyage</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>Nom du voyage (facultatif)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>Laisse le nom vide et la destination deviendra le titre du voyage.</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>Destination (ex. Lisbonne)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>DATES</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La date de fin est antérieure à la date de début.</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>VOYAGEURS</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>Voyageurs</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>Cherche et ajoute des personnes à ce voyage.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Annulation impossible — l’élément a changé</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>«&#xa0;%1&#xa0;» archivé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>«&#xa0;%1&#xa0;» retirée</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>Voyage passé</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>Aucune activité prévue pour l’instant</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>Prochaine étape · Jour %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>Dans %n jour</numerusform>
            <numerusform>Dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>Dans %n semaine</numerusform>
            <numerusform>Dans %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>Dans %n mois</numerusform>
            <numerusform>Dans %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>%1 sur 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%1 sur %n jour</numerusform>
            <numerusform>%1 sur %n jours</numerusform>
        </translation>
    </message>
</context>
</TS>
