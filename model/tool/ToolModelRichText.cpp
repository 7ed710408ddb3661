#include "model/tool/ToolModel.h"

#include "base/StringConversion.h"
#include "base/text/DurationText.h"
#include "base/thread/Thread.h"
#include "model/tool/UriTools.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Content.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/Participant.h"

#include <QColor>
#include <QRegularExpression>

//--------------------------------------------------------------------------------------------------
// Message summaries

namespace {
// The summary of one content; `final` tells whether it ends the walk over a message's contents.
QString contentSummary(const std::shared_ptr<vantrope::Content> &content, bool &final, bool &isFile) {
	final = false;
	isFile = false;
	if (!content) return {};
	if (content->isText()) {
		const QString text = StringConversion::cppStringToQString(content->getUtf8Text());
		final = !text.isEmpty();
		return text;
	}
	if (content->isVoiceRecording()) {
		final = true;
		return ToolModel::tr("voice_recording_duration").arg(DurationText::formatDuration(content->getFileDuration()));
	}
	if (content->isFile() || content->isFileTransfer() || content->isFileEncrypted()) {
		isFile = true;
		return StringConversion::cppStringToQString(content->getName());
	}
	if (content->isIcalendar()) {
		const auto info = vantrope::Factory::get()->createConferenceInfoFromIcalendarContent(content);
		if (!info) return {};
		final = true;
		switch (info->getState()) {
		case vantrope::ConferenceInfo::State::New:
			return ToolModel::tr("conference_invitation");
		case vantrope::ConferenceInfo::State::Updated:
			return ToolModel::tr("conference_invitation_updated");
		case vantrope::ConferenceInfo::State::Cancelled:
			return ToolModel::tr("conference_invitation_cancelled");
		}
		final = false;
		return {};
	}
	if (content->isMultipart()) {
		final = true;
		return ToolModel::getMessageFromContent(content->getParts());
	}
	return {};
}
} // namespace

QString ToolModel::getMessageFromContent(const std::list<std::shared_ptr<vantrope::Content>> &contents) {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	QStringList fileNames;
	for (const auto &content : contents) {
		bool final = false, isFile = false;
		const QString summary = contentSummary(content, final, isFile);
		if (final) return summary;
		if (isFile) fileNames << summary;
	}
	return fileNames.join(", ");
}

QString ToolModel::getMessageFromContent(const std::shared_ptr<vantrope::Content> &content) {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	bool final = false, isFile = false;
	return contentSummary(content, final, isFile);
}

QString ToolModel::getMessageFromMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	if (!message) return {};
	if (message->isRetracted())
		return message->isOutgoing() ? tr("conversation_message_content_deleted_by_us_label")
		                             : tr("conversation_message_content_deleted_label");
	return getMessageFromContent(message->getContents());
}

//--------------------------------------------------------------------------------------------------
// Rich text
//
// Links, mentions and highlights are found in the text as the peer wrote it and each piece is escaped
// on its own, so neither a message nor a search text can add markup or reach inside a tag.

namespace {
QString anchor(const QString &href, const QString &content) {
	static const QString color = QColor(0x4A, 0xA8, 0xFF).name();
	// One pass over the three values: a "%1" in the content is left as it is.
	return QStringLiteral("<a style=\"color:%1;\" href=\"%2\">%3</a>").arg(color, href, content);
}

// The participant whose user name is exactly `name`, in the room's order.
std::shared_ptr<vantrope::Participant> participantNamed(const std::list<std::shared_ptr<vantrope::Participant>> &list,
                                                        const QString &name) {
	const std::string wanted = StringConversion::qStringToCppString(name);
	for (const auto &participant : list)
		if (participant && participant->getAddress() && participant->getAddress()->getUsername() == wanted)
			return participant;
	return nullptr;
}

QString renderMention(const QString &word, const std::shared_ptr<vantrope::Participant> &participant,
                      const QString &textToBold) {
	const auto address = participant->getAddress();
	QString shown = word;
	if (auto contact = ToolModel::findFriendByAddress(address)) {
		const auto contactAddress = contact->getAddress();
		const QString name =
		    contactAddress ? StringConversion::cppStringToQString(contactAddress->getDisplayName()) : QString();
		if (!name.isEmpty()) shown = '@' + name;
	}
	return anchor("mention:" + ToolModel::escapeHtml(StringConversion::cppStringToQString(address->asStringUriOnly())),
	              ToolModel::boldTextPart(shown, textToBold));
}

// A plain piece with the mentions of `participants` as links.
QString renderPlain(const QString &text, const QString &textToBold,
                    const std::list<std::shared_ptr<vantrope::Participant>> *participants) {
	if (!participants) return ToolModel::boldTextPart(text, textToBold);
	QString out;
	for (const auto &[isMention, word] : UriTools::splitAtMentions(text)) {
		const auto participant = isMention ? participantNamed(*participants, word.mid(1)) : nullptr;
		if (participant)
			out += renderMention(word, participant, textToBold);
		else
			out += ToolModel::boldTextPart(word, textToBold);
	}
	return out;
}
} // namespace

QString ToolModel::escapeHtml(const QString &text) {
	static const QString separator(QChar(0x2063));
	QString out;
	out.reserve(text.size() + text.size() / 8);
	for (const QChar c : text) {
		switch (c.unicode()) {
		case '&':
			out += QStringLiteral("&amp;");
			break;
		case '<':
			out += separator + QStringLiteral("&lt;");
			break;
		case '>':
			out += separator + QStringLiteral("&gt;");
			break;
		case '"':
			out += QStringLiteral("&quot;");
			break;
		case '\'':
			out += QStringLiteral("&#039;");
			break;
		case '\n':
			out += QStringLiteral("<br>");
			break;
		default:
			out += c;
		}
	}
	return out;
}

QString ToolModel::boldTextPart(const QString &text, const QString &search) {
	if (search.isEmpty() || !text.contains(search, Qt::CaseInsensitive)) return escapeHtml(text);
	QStringList pieces = text.split(search, Qt::KeepEmptyParts, Qt::CaseInsensitive);
	for (auto &piece : pieces)
		piece = escapeHtml(piece);
	return pieces.join("<b>" + escapeHtml(search) + "</b>");
}

QString ToolModel::encodeTextToRichFormat(const QString &text, const QString &textToBold, const QVariantMap &options,
                                          const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	std::list<std::shared_ptr<vantrope::Participant>> participants;
	if (chatRoom) participants = chatRoom->getParticipants();
	const auto *mentionable = chatRoom ? &participants : nullptr;

	const UriTools::Parts pieces =
	    options.value("noLink", false).toBool() ? UriTools::Parts{{false, text}} : UriTools::splitUrls(text);
	QString out;
	bool lastWasLink = false;
	for (const auto &[isLink, piece] : pieces) {
		if (isLink) {
			QString link = piece;
			const bool comma = link.endsWith(',');
			if (comma) link.chop(1);
			QString href = escapeHtml(link);
			if (link.startsWith("www")) href.prepend("http://");
			out += anchor(href, boldTextPart(link, textToBold));
			if (comma) out += boldTextPart(",", textToBold);
		} else {
			QString plain = piece;
			if (lastWasLink && !plain.startsWith(' ')) plain.prepend(' ');
			out += renderPlain(plain, textToBold, mentionable);
		}
		lastWasLink = isLink;
	}
	if (lastWasLink && !out.endsWith(' ')) out += ' ';
	return "<p style='white-space: pre-wrap;'>" + out + "</p>";
}
