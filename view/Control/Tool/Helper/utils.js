.pragma library
.import Vantrope as Vantrope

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

// ---- Dialled destinations -------------------------------------------------

const kMaxDestinationLength = 256
const kMaxNumberLength = 64
const kSipForm = /^sips?:[^\s<>@;?]+@[^\s<>@;?]+([;?][^\s<>]*)?$/i

// Persian digits first, then Arabic-Indic ones, each to the ASCII digit of the same value.
function toAsciiDigits(text) {
	return text.replace(/[\u06F0-\u06F9]/g, c => String(c.charCodeAt(0) - 0x06F0))
		.replace(/[\u0660-\u0669]/g, c => String(c.charCodeAt(0) - 0x0660))
}

// The one gate for a typed call or chat destination: the normalised
// destination, or "" when it is not acceptable.
function normalizeSipDestination(raw) {
	if (typeof raw !== "string" || /[\u0000-\u001F\u007F]/.test(raw))
		return ""
	const text = toAsciiDigits(raw.trim())
	if (text.length === 0 || text.length > kMaxDestinationLength)
		return ""
	if (/^sips?:/i.test(text) || text.indexOf("@") >= 0) {
		const address = /^sips?:/i.test(text) ? text : "sip:" + text
		return kSipForm.test(address) ? address : ""
	}
	const number = text.replace(/[\s().-]/g, "")
	if (!/^\+?[0-9*#]+$/.test(number) || number.length > kMaxNumberLength)
		return ""
	if (/^(\+98|0098|098|98)[1-9][0-9]{9}$/.test(number))
		return "0" + number.slice(-10)
	return number
}

// ---- Transport of a new account -------------------------------------------

const kTransports = ["UDP", "TCP", "TLS"]

function resolveSetupTransport(server, selection) {
	const address = (server === undefined || server === null ? "" : String(server)).trim()
	if (/^sips:/i.test(address))
		return "TLS"
	const choice = (selection === undefined || selection === null ? "" : String(selection)).trim().toUpperCase()
	if (kTransports.indexOf(choice) >= 0)
		return choice
	const pieces = address.split("?")[0].split(";")
	const parameter = pieces.slice(1).find(p => /^transport=/i.test(p))
	if (parameter !== undefined) {
		const value = parameter.slice("transport=".length).toUpperCase()
		if (kTransports.indexOf(value) >= 0)
			return value
	}
	const authority = pieces[0].replace(/^sip:/i, "")
	let port
	if (authority.startsWith("[")) {
		const close = authority.indexOf("]")
		if (close >= 0 && authority.charAt(close + 1) === ":")
			port = authority.slice(close + 2)
	} else {
		const parts = authority.split(":")
		if (parts.length === 2)
			port = parts[1]
	}
	return port === "5061" ? "TLS" : "UDP"
}

// ---- Sizes, paths and emoji -----------------------------------------------

function formatSize(size) {
	const units = ["B", "KB", "MB", "GB", "TB"]
	let value = size === undefined || size === null ? 0 : size
	let unit = 0
	while (value >= 1024 && unit < 4) {
		value /= 1024
		++unit
	}
	return String(Math.round(value * 100) / 100) + units[unit]
}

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
