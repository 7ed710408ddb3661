import QtQuick
Item { property var chatGui: null; signal done() }
