#pragma once
// Helpers for the headers of this folder. Each header describes to qmllint, and only to it, what
// the program registers at run time under one import name (the header's name): moc and
// qmltyperegistrar read them at build time, nothing compiles them, and the program's own
// registration stays where it is.
#include <QtQml/qqmlregistration.h>

// A C++ type QML creates, or knows by name.
#define ORVIA_QML_TYPE(Class, Name)                                                                    \
	struct Name##QmlForeign {                                                                          \
		Q_GADGET                                                                                       \
		QML_FOREIGN(Class)                                                                             \
		QML_NAMED_ELEMENT(Name)                                                                        \
	};

#define ORVIA_QML_UNCREATABLE(Class, Name)                                                             \
	struct Name##QmlForeign {                                                                          \
		Q_GADGET                                                                                       \
		QML_FOREIGN(Class)                                                                             \
		QML_NAMED_ELEMENT(Name)                                                                        \
		QML_UNCREATABLE("")                                                                            \
	};

// A C++ type QML meets only as the value of a property, by no name.
#define ORVIA_QML_ANONYMOUS(Class)                                                                     \
	struct Class##QmlForeign {                                                                         \
		Q_GADGET                                                                                       \
		QML_FOREIGN(Class)                                                                             \
		QML_ANONYMOUS                                                                                  \
	};

#define ORVIA_QML_SINGLETON(Class, Name)                                                               \
	struct Name##QmlForeign {                                                                          \
		Q_GADGET                                                                                       \
		QML_FOREIGN(Class)                                                                             \
		QML_NAMED_ELEMENT(Name)                                                                        \
		QML_SINGLETON                                                                                  \
	};
