pragma Singleton
import QtQml

// The views' logging categories: the areas of the program's own, by the same names, so that one
// logging rule selects what the back end and the views of an area write.
// console.debug(LogCategories.call, "…") writes a line of the call area.
QtObject {
	readonly property LoggingCategory account: LoggingCategory {
		name: "orviadesk.account"
	}
	readonly property LoggingCategory call: LoggingCategory {
		name: "orviadesk.call"
	}
	readonly property LoggingCategory callHistory: LoggingCategory {
		name: "orviadesk.callhistory"
	}
	readonly property LoggingCategory chat: LoggingCategory {
		name: "orviadesk.chat"
	}
	readonly property LoggingCategory conference: LoggingCategory {
		name: "orviadesk.conference"
	}
	readonly property LoggingCategory friend: LoggingCategory {
		name: "orviadesk.friend"
	}
	readonly property LoggingCategory media: LoggingCategory {
		name: "orviadesk.media"
	}
	readonly property LoggingCategory ui: LoggingCategory {
		name: "orviadesk.ui"
	}
}
