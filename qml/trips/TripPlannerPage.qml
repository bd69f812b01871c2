import QtQuick

// Placeholder of the trip planner page, with the interface the shell sets and calls.
PagePlaceholder {
    id: root

    property var trips
    property var members
    property var openItinerary: null

    function goBack(): bool {
        if (!root.openItinerary)
            return false;
        root.openItinerary = null;
        return true;
    }

    function openTrip(itinerary): void {
        if (itinerary)
            root.openItinerary = itinerary;
    }

    title: qsTr("Trip Planner")
}
