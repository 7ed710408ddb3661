.pragma library
.import Vantrope as Vantrope
.import UtilsCpp as UtilsCpp

// The shared script library of the views (imported as Utils): sizes, focus,
// scrolling, the codec dialog, dialled destinations, transports, file sizes,
// paths and emoji file names. Stateless: one instance serves every view.

// ---- Sizes and platform ---------------------------------------------------

// Every length of the interface goes through here; a non-zero length never
// rounds to 0, so hairlines and small offsets survive any ratio.
function getSizeWithScreenRatio(size) {
	if (size === 0)
		return 0
	const scaled = Math.round(size * Vantrope.DefaultStyle.dp)
	return size > 0 ? Math.max(scaled, 1) : Math.min(scaled, -1)
}

function runOnWindows() {
	const os = Qt.platform.os
	return os === "windows" || os === "winrt"
}

function capitalizeFirstLetter(str) {
	if (!str)
		return ""
	const first = String.fromCodePoint(str.codePointAt(0))
	return first.toUpperCase() + str.slice(first.length)
}

// ---- Focus, hits and scrolling --------------------------------------------

function isDescendant(child, parent) {
	if (!child)
		return false
	for (let item = child.parent; item; item = item.parent) {
		if (item === parent)
			return true
	}
	return false
}

function getFirstFocusableItemInItem(item) {
	if (!item)
		return undefined
	const next = item.nextItemInFocusChain(true)
	return next && isDescendant(next, item) ? next : undefined
}

function getLastFocusableItemInItem(item) {
	if (!item)
		return undefined
	let current = item.nextItemInFocusChain(true)
	if (!current || !isDescendant(current, item))
		return undefined
	for (;;) {
		const following = current.nextItemInFocusChain(true)
		if (!following || following === current || !isDescendant(following, item) || !following.visible)
			return current
		current = following
	}
}

// Left and top edges are inside, right and bottom edges outside.
function pointIsInItem(source, target, point) {
	const mapped = source.mapToItem(target.parent, point.x, point.y)
	return mapped.x >= target.x && mapped.x < target.x + target.width
		&& mapped.y >= target.y && mapped.y < target.y + target.height
}

function ensureVisibleY(item, view) {
	const y = item.mapToItem(view, 0, 0).y
	if (y < 0)
		view.contentY += y
	else if (y + item.height > view.height)
		view.contentY = view.contentY + y + item.height - view.height
}

function updatePosition(scrollItem, list) {
	if (scrollItem.height === 0)
		return
	let entry = list.itemAtIndex(list.currentIndex)
	if (!entry)
		entry = list.currentItem
	if (!entry)
		return
	let top = 0
	let bottom = 0
	if (list.expanded === undefined || list.expanded) {
		top = entry.y
		if (list !== scrollItem)
			top += list.y
		if (list.headerHeight)
			top += list.headerHeight
		bottom = top + entry.height
	}
	if (top < scrollItem.contentY)
		scrollItem.contentY = top
	else if (bottom > scrollItem.contentY + scrollItem.height)
		scrollItem.contentY = bottom - scrollItem.height
}

// ---- Codec installation ---------------------------------------------------

// Asks the user, then downloads the codec with a loading popup and reports
// the outcome; a run's handlers are detached once its first outcome came, so
// a later run on the same codec does not report twice.
function openCodecOnlineInstallerDialog(mainWindow, coreObject, cancelCallBack, successCallBack, errorCallBack) {
	const details = qsTranslate("utils", "download_codec")
		.arg(capitalizeFirstLetter(coreObject.mimeType)).arg(coreObject.encoderDescription)
	mainWindow.showConfirmationLambdaPopup("", qsTranslate("utils", "codec_install"), details, function (confirmed) {
		if (!confirmed) {
			if (cancelCallBack)
				cancelCallBack()
			return
		}
		let handlers = null
		const finish = function (success, text) {
			coreObject.loaded.disconnect(handlers.loaded)
			coreObject.extractError.disconnect(handlers.extractError)
			coreObject.downloadError.disconnect(handlers.downloadError)
			mainWindow.closeLoadingPopup()
			if (success) {
				mainWindow.showInformationPopup(qsTranslate("utils", "information_popup_success_title"), text, true)
				if (successCallBack)
					successCallBack()
			} else {
				mainWindow.showInformationPopup(qsTranslate("utils", "information_popup_error_title"), text, false)
				if (errorCallBack)
					errorCallBack()
			}
		}
		handlers = {
			loaded: function (success) {
				finish(success, success
					? qsTranslate("utils", "information_popup_codec_install_success_text")
					: qsTranslate("utils", "information_popup_codec_install_error_text"))
			},
			extractError: function () {
				finish(false, qsTranslate("utils", "information_popup_codec_save_error_text"))
			},
			downloadError: function () {
				finish(false, qsTranslate("utils", "information_popup_codec_download_error_text"))
			}
		}
		coreObject.loaded.connect(handlers.loaded)
		coreObject.extractError.connect(handlers.extractError)
		coreObject.downloadError.connect(handlers.downloadError)
		mainWindow.showLoadingPopup(qsTranslate("utils", "loading_popup_codec_install_progress"))
		coreObject.downloadAndExtract()
	})
}

// ---- Dialled destinations, transports and sizes ----------------------------
// The rules live in C++ (SipDestination, SetupTransport, FileSize), tested from tables.

// The one gate for a typed call or chat destination: the normalised
// destination, or "" when it is not acceptable.
function normalizeSipDestination(raw) {
	return UtilsCpp.UtilsCpp.normalizeSipDestination(raw)
}

function resolveSetupTransport(server, selection) {
	return UtilsCpp.UtilsCpp.resolveSetupTransport(server, selection)
}

function formatSize(size) {
	return UtilsCpp.UtilsCpp.formatSize(size)
}

// ---- Paths and emoji ------------------------------------------------------

// A file URL's escapes are decoded ("100%25.txt" names the file "100%.txt"):
// the dialogs hand over encoded URLs, and the path must name the file chosen.
function getSystemPathFromUri(uri) {
	const text = String(uri)
	if (!text.startsWith("file://"))
		return text
	let rest = text.slice(7)
	try {
		rest = decodeURIComponent(rest)
	} catch (malformed) {
		// A stray "%" that starts no escape is kept as it stands.
	}
	return runOnWindows() && rest.startsWith("/") ? rest.slice(1) : rest
}

function getUriFromSystemPath(path) {
	if (path.startsWith("file://"))
		return path
	if (runOnWindows())
		return "file://" + (/^[A-Za-z0-9_]:/.test(path) ? "/" : "") + path
	return "file://" + path
}

// "1f468-200d-1f469" (any extension) to the emoji it names.
function codepointFromFilename(filename) {
	const name = filename.split(".")[0]
	return String.fromCodePoint(...name.replace(/_/g, "-").split("-").map(piece => parseInt(piece, 16)))
}

// ---- Look-ups -------------------------------------------------------------

function findIndex(array, cb, context) {
	const length = array ? array.length : undefined
	if (!length)
		return -1
	const at = typeof array.getAt === "function" ? i => array.getAt(i) : i => array[i]
	for (let i = 0; i < length; ++i) {
		const element = at(i)
		if (context !== undefined ? cb.call(context, element, i, array) : cb(element, i, array))
			return i
	}
	return -1
}

// One level deep, with the loose comparison of the views' settings values.
function equalObject(a, b) {
	if (a == b)
		return true
	let countA = 0
	for (const name in a) {
		if (b === null || b === undefined || a[name] != b[name])
			return false
		++countA
	}
	let countB = 0
	for (const name in b)
		++countB
	return countA === countB && countA > 0
}
