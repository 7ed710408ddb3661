// A conference server for the tests, on 127.0.0.1.
// The focus (its first port): an INVITE to "factory" creates a chat room with the members its
// resource list names and invites them; MESSAGEs to a room go to its other members (delivery
// notifications only to the member they are for); REFERs add, remove and promote members
// (RFC 4579); SUBSCRIBEs to the "conference" event get the room's state (RFC 4575).
// A member is reached at the Contact its requests and answers gave, else at its address: one
// registered at a proxy the focus cannot send through is still reached.
// A MESSAGE to "factory" carrying a meeting as text/calendar schedules it: a new one gets an
// address of its own, named in the 200's Contact, which its organizer's later requests
// (METHOD REQUEST to change it, CANCEL to end it) carry. A meeting's address is on the second
// port, where a core of our library takes its calls, mixes their sound and forwards each one's
// video to the others as a stream of its own (MeetingHost, VideoRenewals), answering as
// the meeting's focus (its Contact is the meeting's address with "isfocus"); a SUBSCRIBE to the
// "conference" event of the meeting's address there (MeetingStates), or of the meeting's user at
// the focus, gets who is in it, with their roles, until it is cancelled. Its organizer is its admin.
// An INVITE to "factory" whose multipart body offers media as well creates an ad-hoc conference on
// the second port (AdhocRelay, AdhocHost): the creator is answered there as its focus, the others
// are called, and its state is served at its address as a meeting's is; its creator is its admin.
// Inside their calls, an admin of either kind REFERs whom to call in, whose call to end or whose
// admin right to change (ParticipantRequests); the host calls the ones named in as the focus.
// Each meeting, and each ad-hoc conference whose creator accepts message/cpim, has a room at the
// focus whose state names the conference's address (MeetingChats): its organizer, its invitees,
// and whoever is in its call, called in or calling.
// Usage: vantrope_conference_focus <port> <meeting port> [<proxy> <user>]; with a proxy, the calls
// the server places go through it as that user, whose password VANTROPE_FOCUS_PASSWORD holds.
// Prints "ready" once both listen, and ends when its standard input closes or on SIGTERM.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <re.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include "conference/AdhocHost.h"
#include "conference/AdhocRegistry.h"
#include "conference/AdhocRelay.h"
#include "conference/ConferenceRoster.h"
#include "conference/FocusDialler.h"
#include "conference/MeetingChats.h"
#include "conference/MeetingHost.h"
#include "conference/MeetingRegistry.h"
#include "conference/MeetingStates.h"
#include "conference/ParticipantControl.h"
#include "conference/ParticipantRequests.h"
#include "conference/VideoRenewals.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/internal/NetworkThread.h"
#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

using namespace vantrope::internal;

namespace {

// The URI without parameters: how members are compared.
std::string uriOf(const struct uri &uri) {
	const std::string bare =
	    text(uri.scheme) + ":" + (pl_isset(&uri.user) ? text(uri.user) + "@" : "") + text(uri.host);
	return uri.port ? bare + ":" + std::to_string(uri.port) : bare;
}

bool sameUri(const std::string &a, const std::string &b) {
	struct pl pa, pb;
	struct uri ua, ub;
	pl_set_str(&pa, a.c_str());
	pl_set_str(&pb, b.c_str());
	if (uri_decode(&ua, &pa) != 0 || uri_decode(&ub, &pb) != 0) return a == b;
	return uriOf(ua) == uriOf(ub);
}

// The URI of the message's Contact, empty when it has none.
std::string contactOf(const struct sip_msg *msg) {
	const struct sip_hdr *header = msg ? sip_msg_hdr(msg, SIP_HDR_CONTACT) : nullptr;
	struct sip_addr contact;
	if (!header || sip_addr_decode(&contact, &header->val) != 0) return {};
	return text(contact.auri);
}

struct Member {
	std::string uri;
	bool admin = false;
	// Where requests outside a dialog go; empty: its address.
	std::string contact;
	void heard(const struct sip_msg *msg) {
		if (std::string found = contactOf(msg); !found.empty()) contact = found;
	}
	ReHandle<struct sipnot> notifier;
};

struct Room {
	std::string user;
	std::string uri;
	std::string subject;
	int64_t version = 0;
	// A meeting's conversation: the meeting's address, which its state and invitations name, and
	// who refused to take part in it, whom joining the meeting's call does not bring in again.
	std::string meeting;
	std::vector<std::string> refused;
	std::list<Member> members;
	Member *find(const std::string &uri) {
		for (auto &member : members)
			if (sameUri(member.uri, uri)) return &member;
		return nullptr;
	}
};

class Focus;

struct Session {
	Focus *focus = nullptr;
	int id = 0;
	std::string room;
	std::string member;    // whom an invitation of ours is for
	std::string reachedAt; // and the Contact it went to, empty: its address
	bool outgoing = false;
	bool established = false;
	ReHandle<struct sipsess> session;
	ReTimer ending;
};

class Focus : private MeetingChats::Rooms {
public:
	Focus(int port, int meetingPort, MeetingRegistry &registry, AdhocRegistry &adhoc, ConferenceRoster &roster) :
	    mHost("127.0.0.1:" + std::to_string(port)), mMeetingHost("127.0.0.1:" + std::to_string(meetingPort)),
	    mPort(port), mRegistry(registry), mRoster(roster), mAdhoc(mHost, mMeetingHost, adhoc), mChats(*this) {
		mAdhoc.onCreated([this](const std::string &user, const struct sip_msg *msg,
		                        const AdhocRegistry::Conference &conference) { adhocCreated(user, msg, conference); });
	}

	bool start() {
		SipStack::Settings settings;
		settings.userAgent = "test-focus";
		settings.udpPort = mPort;
		settings.tcpPort = 0;
		settings.tlsPort = 0;
		settings.bindAddress = "127.0.0.1";
		if (mStack.open(settings) != 0) return false;
		return mAdhoc.start(mStack.sip()) &&
		       sip_listen(mListener.out(), mStack.sip(), true, &Focus::onRequest, this) == 0 &&
		       sipsess_listen(mSessions.out(), mStack.sip(), 32, &Focus::onInvite, this) == 0 &&
		       sipevent_listen(mEvents.out(), mStack.sip(), 32, 32, &Focus::onSubscribe, this) == 0;
	}

	void stop() {
		mAdhoc.stop();
		mMeetings.clear();
		mInvites.clear();
		mRooms.clear();
		mRequests.clear();
		mEvents.reset();
		mSessions.reset();
		mListener.reset();
		mStack.close();
	}

private:
	Room *roomOf(const struct sip_msg *msg) {
		const auto found = mRooms.find(text(msg->uri.user));
		return found == mRooms.end() ? nullptr : found->second.get();
	}

	// Requests outside a session: MESSAGE and REFER to a room.
	static bool onRequest(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Focus *>(arg);
		if (self->mAdhoc.take(msg)) return true;
		const bool message = pl_strcmp(&msg->met, "MESSAGE") == 0;
		const bool refer = pl_strcmp(&msg->met, "REFER") == 0 && !pl_isset(&msg->to.tag);
		if (!message && !refer) return false;
		Room *room = self->roomOf(msg);
		const std::string sender = uriOf(msg->from.uri);
		if (message && pl_strcmp(&msg->uri.user, "factory") == 0) {
			self->schedule(sender, msg);
			return true;
		}
		if (!room) {
			(void)sip_treply(nullptr, self->mStack.sip(), msg, 404, "Not Found");
			return true;
		}
		if (!room->find(sender)) {
			(void)sip_treply(nullptr, self->mStack.sip(), msg, 403, "Forbidden");
			return true;
		}
		room->find(sender)->heard(msg);
		const int status = message ? self->relay(*room, sender, msg) : self->refer(*room, sender, msg);
		(void)sip_treply(nullptr, self->mStack.sip(), msg, static_cast<uint16_t>(status),
		                 status == 200   ? "OK"
		                 : status == 202 ? "Accepted"
		                 : status == 403 ? "Forbidden"
		                                 : "Bad Request");
		return true;
	}

	// Someone following a meeting's state; closed once its subscription ends.
	struct Watcher {
		ReHandle<struct sipnot> notifier;
		bool closed = false;
	};
	// A scheduled meeting: kept until its organizer cancels it.
	struct Meeting {
		std::string organizer;
		std::string subject;
		std::vector<MeetingHost::Present> present;
		int64_t version = 0;
		std::list<std::unique_ptr<Watcher>> watchers;
	};

	void schedule(const std::string &sender, const struct sip_msg *msg) {
		const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
		const auto info =
		    pl_strcasecmp(&msg->ctyp.subtype, "calendar") == 0 ? conferenceInfoFromICalendar(body) : nullptr;
		if (!info) {
			(void)sip_treply(nullptr, mStack.sip(), msg, 400, "Bad Request");
			return;
		}
		std::string user;
		if (const auto uri = info->getUri()) {
			user = uri->getUsername();
			const auto found = mMeetings.find(user);
			if (found == mMeetings.end()) {
				(void)sip_treply(nullptr, mStack.sip(), msg, 404, "Not Found");
				return;
			}
			if (!sameUri(found->second.organizer, sender)) {
				(void)sip_treply(nullptr, mStack.sip(), msg, 403, "Forbidden");
				return;
			}
			found->second.subject = info->getSubject();
		} else {
			user = "meeting-" + std::to_string(mNextMeeting++);
			mMeetings[user].organizer = sender;
			mMeetings[user].subject = info->getSubject();
			mRoster.setAdmin(user, sender, true);
		}
		const std::string uri = meetingUri(user);
		// Known to the host before the organizer hears of it; once cancelled, its calls end and
		// those following it hear the last of it.
		if (info->getState() == vantrope::ConferenceInfo::State::Cancelled) {
			mRegistry.remove(user);
			mMeetings[user].present.clear();
			notifyMeeting(user, SIPEVENT_TERMINATED);
			mMeetings.erase(user);
		} else {
			mRegistry.add(user, info->getSubject());
			std::vector<std::string> invited;
			for (const auto &address : info->getParticipants())
				invited.push_back(address->asStringUriOnly());
			mChats.scheduled(user, uri, info->getSubject(), {sender, contactOf(msg)}, invited);
		}
		(void)sip_treplyf(nullptr, nullptr, mStack.sip(), msg, false, 200, "OK",
		                  "Contact: <%s>\r\nContent-Length: 0\r\n\r\n", uri.c_str());
	}

	int relay(Room &room, const std::string &sender, const struct sip_msg *msg) {
		const std::string type = text(msg->ctyp.type) + "/" + text(msg->ctyp.subtype);
		const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
		const Member *only = nullptr;
		if (pl_strcasecmp(&msg->ctyp.subtype, "cpim") == 0) {
			wire::Envelope envelope;
			if (!wire::parseEnvelope(body, envelope)) return 400;
			// Nobody speaks in another's name.
			if (!sameUri(envelope.from, sender)) return 403;
			if (envelope.contentType.rfind(wire::kImdnType, 0) == 0) {
				only = room.find(envelope.to);
				if (!only) return 403;
			}
		}
		for (const auto &member : room.members) {
			if (sameUri(member.uri, sender) || (only && &member != only)) continue;
			send(room, member, "MESSAGE", "Content-Type: " + type + "\r\n", body);
		}
		return 200;
	}

	int refer(Room &room, const std::string &sender, const struct sip_msg *msg) {
		const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_REFER_TO);
		struct sip_addr target;
		if (!header || sip_addr_decode(&target, &header->val) != 0) return 400;
		const std::string who = uriOf(target.uri);
		struct pl value;
		const bool bye =
		    msg_param_decode(&target.uri.params, "method", &value) == 0 && pl_strcasecmp(&value, "BYE") == 0;
		const bool promote = msg_param_decode(&target.uri.params, "admin", &value) == 0;
		const bool admin = promote && pl_strcmp(&value, "1") == 0;
		// Administrators change the room; anyone may leave it.
		if (!room.find(sender)->admin && !(bye && sameUri(who, sender))) return 403;
		Member *member = room.find(who);
		if (bye) {
			if (!member) return 403;
			const std::string leaving = member->uri;
			auto notifier = std::move(member->notifier);
			room.members.remove_if([&](const Member &m) { return m.uri == leaving; });
			notifyAll(room);
			// The one who went hears it once more, then its subscription ends.
			if (notifier) notify(room, notifier.get(), SIPEVENT_TERMINATED);
		} else if (promote) {
			if (!member) return 403;
			member->admin = admin;
			notifyAll(room);
		} else if (!member) {
			room.members.push_back({who, false, {}, {}});
			notifyAll(room);
			invite(room, who);
		}
		return 202;
	}

	void send(const Room &room, const Member &to, const std::string &method, const std::string &headers,
	          const std::string &body) {
		SipRoute route;
		route.toUri = to.uri;
		route.fromUri = room.uri;
		route.contactUser = room.user;
		const int id = mNextId++;
		auto request = std::make_unique<OutgoingRequest>(mStack, [this, id](int, const struct sip_msg *) {
			auto finished = std::move(mRequests[id]);
			mRequests.erase(id);
		});
		if (request->send(method, route, to.contact, headers, body, 0) == 0) mRequests[id] = std::move(request);
	}

	// INVITEs to the focus: to "factory" a new room, to a room a new subject.
	static void onInvite(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Focus *>(arg);
		const std::string sender = uriOf(msg->from.uri);
		const struct sip_hdr *subjectHeader = sip_msg_hdr(msg, SIP_HDR_SUBJECT);
		const std::string subject = subjectHeader ? text(subjectHeader->val) : std::string();
		Room *room = nullptr;
		if (pl_strcmp(&msg->uri.user, "factory") == 0) {
			std::vector<std::string> invited;
			const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
			if (!wire::parseResourceList(body, invited) || invited.empty()) {
				(void)sip_treply(nullptr, self->mStack.sip(), msg, 400, "Bad Request");
				return;
			}
			auto created = std::make_unique<Room>();
			created->user = "conf-" + std::to_string(self->mRooms.size() + 1);
			created->uri = "sip:" + created->user + "@" + self->mHost;
			created->subject = subject;
			created->members.push_back({sender, true, contactOf(msg), {}});
			for (const auto &uri : invited)
				if (!created->find(uri)) created->members.push_back({uri, false, {}, {}});
			room = created.get();
			self->mRooms[created->user] = std::move(created);
		} else {
			room = self->roomOf(msg);
			Member *member = room ? room->find(sender) : nullptr;
			if (member) member->heard(msg);
			if (!member || !member->admin) {
				(void)sip_treply(nullptr, self->mStack.sip(), msg, room ? 403 : 404, room ? "Forbidden" : "Not Found");
				return;
			}
		}
		auto session = self->makeSession(room->user, false);
		const std::string contact = room->uri + ";isfocus";
		if (sipsess_accept(session->session.out(), self->mSessions.get(), msg, 200, "OK", contact.c_str(),
		                   wire::kResourceListType, nullptr, nullptr, nullptr, false, &Focus::onOffer, &Focus::onAnswer,
		                   &Focus::onEstablished, nullptr, nullptr, &Focus::onClose, session, "") != 0) {
			self->endSession(session->id);
			return;
		}
		if (pl_strcmp(&msg->uri.user, "factory") == 0) {
			for (const auto &member : room->members)
				if (!sameUri(member.uri, sender)) self->invite(*room, member.uri);
		} else if (subjectHeader && subject != room->subject) {
			room->subject = subject;
			self->notifyAll(*room);
		}
	}

	Session *makeSession(const std::string &room, bool outgoing) {
		auto session = std::make_unique<Session>();
		session->focus = this;
		session->id = mNextId++;
		session->room = room;
		session->outgoing = outgoing;
		Session *raw = session.get();
		mInvites[raw->id] = std::move(session);
		return raw;
	}

	void endSession(int id) {
		const auto found = mInvites.find(id);
		if (found == mInvites.end()) return;
		found->second->ending.start(0, [this, id] { mInvites.erase(id); });
	}

	void invite(Room &room, const std::string &member) {
		Session *session = makeSession(room.user, true);
		session->member = member;
		// A meeting's conversation describes itself, naming its meeting.
		const std::string list = room.meeting.empty() ? wire::buildResourceList({}) : state(room);
		ReHandle<struct mbuf> body(mbuf_alloc(list.size() + 1));
		mbuf_write_mem(body.get(), reinterpret_cast<const uint8_t *>(list.data()), list.size());
		mbuf_set_pos(body.get(), 0);
		const std::string contact = room.uri + ";isfocus";
		const std::string headers = "Subject: " + wire::headerValue(room.subject) + "\r\n";
		// Straight to where it said it is, if it did: a member registered at a proxy is reached too.
		const Member *known = room.find(member);
		session->reachedAt = known ? known->contact : std::string();
		const std::string route = session->reachedAt.empty() ? std::string() : session->reachedAt + ";lr";
		const char *routes[] = {route.c_str()};
		if (sipsess_connect(session->session.out(), mSessions.get(), member.c_str(), nullptr, room.uri.c_str(),
		                    contact.c_str(), route.empty() ? nullptr : routes, route.empty() ? 0 : 1,
		                    room.meeting.empty() ? wire::kResourceListType : wire::kConferenceInfoType, body.get(),
		                    nullptr, nullptr, false, &Focus::onOffer, &Focus::onAnswer, nullptr, &Focus::onEstablished,
		                    nullptr, nullptr, &Focus::onClose, session, "%s", headers.c_str()) != 0)
			endSession(session->id);
	}

	static int onOffer(struct mbuf **description, const struct sip_msg *, void *) {
		*description = nullptr;
		return 0;
	}
	static int onAnswer(const struct sip_msg *, void *) { return 0; }

	static void onEstablished(const struct sip_msg *msg, void *arg) {
		auto *session = static_cast<Session *>(arg);
		session->established = true;
		// The answer to our invitation names where its member is.
		const auto room = session->focus->mRooms.find(session->room);
		if (session->outgoing && room != session->focus->mRooms.end())
			if (Member *member = room->second->find(session->member)) member->heard(msg);
		// Our invitations end once taken; the member's own INVITEs end with its BYE.
		if (session->outgoing) session->focus->endSession(session->id);
	}

	static void onClose(int, const struct sip_msg *, void *arg) {
		auto *session = static_cast<Session *>(arg);
		Focus *self = session->focus;
		// A member who refused the invitation is no member; one found elsewhere since is asked there.
		if (session->outgoing && !session->established) {
			const auto found = self->mRooms.find(session->room);
			const Member *member = found != self->mRooms.end() ? found->second->find(session->member) : nullptr;
			if (member && member->contact == session->reachedAt) {
				const std::string gone = member->uri;
				found->second->refused.push_back(gone);
				found->second->members.remove_if([&](const Member &m) { return m.uri == gone; });
				self->notifyAll(*found->second);
			}
		}
		self->endSession(session->id);
	}

	static bool onSubscribe(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Focus *>(arg);
		Room *room = self->roomOf(msg);
		const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_EVENT);
		struct sipevent_event event;
		if (!header || sipevent_event_decode(&event, &header->val) != 0 ||
		    pl_strcasecmp(&event.event, wire::kConferenceEvent) != 0) {
			(void)sip_treply(nullptr, self->mStack.sip(), msg, 489, "Bad Event");
			return true;
		}
		if (!room) {
			const auto meeting = self->mMeetings.find(text(msg->uri.user));
			if (meeting != self->mMeetings.end()) {
				self->watch(meeting->first, meeting->second, msg, event);
				return true;
			}
		}
		Member *member = room ? room->find(uriOf(msg->from.uri)) : nullptr;
		if (!member) {
			(void)sip_treply(nullptr, self->mStack.sip(), msg, room ? 403 : 404, room ? "Forbidden" : "Not Found");
			return true;
		}
		member->heard(msg);
		if (sipevent_accept(member->notifier.out(), self->mEvents.get(), msg, nullptr, &event, 200, "OK", 60, 600, 3600,
		                    room->user.c_str(), wire::kConferenceInfoType, nullptr, nullptr, false,
		                    &Focus::onUnsubscribed, nullptr, "") != 0)
			return true;
		self->notify(*room, member->notifier.get(), SIPEVENT_ACTIVE);
		return true;
	}

	static void onUnsubscribed(int, const struct sip_msg *, void *) {}

public:
	// Who is in a meeting, or an ad-hoc conference, now, from its host.
	void setPresent(const std::string &user, const std::vector<MeetingHost::Present> &present) {
		std::vector<MeetingChats::Person> people;
		// One the server calls in joins the conversation once it answers, as one who calls does.
		for (const auto &one : present)
			if (one.status != "dialing-out" && one.status != "alerting") people.push_back({one.uri, one.endpoint});
		mChats.present(user, people);
		const auto found = mMeetings.find(user);
		if (found == mMeetings.end()) return;
		found->second.present = present;
		notifyMeeting(user, SIPEVENT_ACTIVE);
	}

private:
	std::string meetingUri(const std::string &user) const { return "sip:" + user + "@" + mMeetingHost; }

	// Anyone who may call a meeting's address may see who is in it.
	void watch(const std::string &user, Meeting &meeting, const struct sip_msg *msg,
	           const struct sipevent_event &event) {
		auto watcher = std::make_unique<Watcher>();
		if (sipevent_accept(watcher->notifier.out(), mEvents.get(), msg, nullptr, &event, 200, "OK", 60, 600, 3600,
		                    user.c_str(), wire::kConferenceInfoType, nullptr, nullptr, false, &Focus::onWatchEnded,
		                    watcher.get(), "") != 0)
			return;
		(void)sipevent_notify(watcher->notifier.get(), meetingState(user, meeting).get(), SIPEVENT_ACTIVE,
		                      SIPEVENT_NORESOURCE, 0);
		meeting.watchers.push_back(std::move(watcher));
	}

	static void onWatchEnded(int, const struct sip_msg *, void *arg) { static_cast<Watcher *>(arg)->closed = true; }

	ReHandle<struct mbuf> meetingState(const std::string &user, const Meeting &meeting) {
		wire::ConferenceState state;
		state.entity = meetingUri(user);
		state.version = meeting.version;
		state.hasSubject = true;
		state.subject = meeting.subject;
		for (const auto &present : meeting.present)
			state.users.push_back(MeetingStates::userOf(present));
		return bodyOf(wire::buildConferenceInfo(state));
	}

	void notifyMeeting(const std::string &user, enum sipevent_subst subst) {
		auto &meeting = mMeetings[user];
		++meeting.version;
		meeting.watchers.remove_if([](const auto &watcher) { return watcher->closed; });
		for (const auto &watcher : meeting.watchers)
			(void)sipevent_notify(watcher->notifier.get(), meetingState(user, meeting).get(), subst,
			                      SIPEVENT_NORESOURCE, 0);
	}

	static ReHandle<struct mbuf> bodyOf(const std::string &body) {
		ReHandle<struct mbuf> mb(mbuf_alloc(body.size() + 1));
		mbuf_write_mem(mb.get(), reinterpret_cast<const uint8_t *>(body.data()), body.size());
		mbuf_set_pos(mb.get(), 0);
		return mb;
	}

	// The conversations of meetings, and of ad-hoc conferences whose creator takes chat messages.
	std::string open(const std::string &subject, const std::string &meeting,
	                 const MeetingChats::Person &organizer) override {
		auto created = std::make_unique<Room>();
		created->user = "conf-" + std::to_string(mRooms.size() + 1);
		created->uri = "sip:" + created->user + "@" + mHost;
		created->subject = subject;
		created->meeting = meeting;
		created->members.push_back({organizer.uri, true, organizer.contact, {}});
		Room &room = *created;
		mRooms[room.user] = std::move(created);
		invite(room, organizer.uri);
		return room.user;
	}

	void add(const std::string &user, const MeetingChats::Person &person) override {
		const auto found = mRooms.find(user);
		if (found == mRooms.end()) return;
		// Invited at an address where nobody may have been: asked again where it now is.
		if (Member *member = found->second->find(person.uri)) {
			if (!member->contact.empty() || person.contact.empty()) return;
			member->contact = person.contact;
			invite(*found->second, person.uri);
			return;
		}
		const auto &refused = found->second->refused;
		if (std::any_of(refused.begin(), refused.end(), [&](const auto &uri) { return sameUri(uri, person.uri); }))
			return;
		found->second->members.push_back({person.uri, false, person.contact, {}});
		notifyAll(*found->second);
		invite(*found->second, person.uri);
	}

	void rename(const std::string &user, const std::string &subject) override {
		const auto found = mRooms.find(user);
		if (found == mRooms.end() || found->second->subject == subject) return;
		found->second->subject = subject;
		notifyAll(*found->second);
	}

	void adhocCreated(const std::string &user, const struct sip_msg *msg, const AdhocRegistry::Conference &conference) {
		// libre keeps each type the Accept header lists as a header of its own.
		bool chat = false;
		for (struct le *le = list_head(&msg->hdrl); le && !chat; le = le->next) {
			const auto *header = static_cast<const struct sip_hdr *>(le->data);
			chat = header->id == SIP_HDR_ACCEPT && MeetingChats::takesChat(text(header->val));
		}
		if (!chat) return;
		mChats.scheduled(user, meetingUri(user), conference.subject, {uriOf(msg->from.uri), contactOf(msg)},
		                 conference.invited);
	}

	std::string state(Room &room) {
		wire::ConferenceState state;
		state.entity = room.uri;
		state.version = room.version;
		state.hasSubject = true;
		state.subject = room.subject;
		if (!room.meeting.empty()) state.uris.push_back({room.meeting, wire::kParticipationPurpose});
		for (const auto &member : room.members)
			state.users.push_back({member.uri, "", member.admin, wire::ConferenceUser::State::Full, {}});
		return wire::buildConferenceInfo(state);
	}

	void notify(Room &room, struct sipnot *notifier, enum sipevent_subst subst) {
		(void)sipevent_notify(notifier, bodyOf(state(room)).get(), subst, SIPEVENT_NORESOURCE, 0);
	}

	void notifyAll(Room &room) {
		++room.version;
		for (auto &member : room.members)
			if (member.notifier) notify(room, member.notifier.get(), SIPEVENT_ACTIVE);
	}

	std::string mHost;
	std::string mMeetingHost;
	int mPort;
	MeetingRegistry &mRegistry;
	ConferenceRoster &mRoster;
	AdhocRelay mAdhoc;
	MeetingChats mChats;
	SipStack mStack;
	ReHandle<struct sip_lsnr> mListener;
	ReHandle<struct sipsess_sock> mSessions;
	ReHandle<struct sipevent_sock> mEvents;
	std::map<std::string, std::unique_ptr<Room>> mRooms;
	std::map<std::string, Meeting> mMeetings;
	int mNextMeeting = 1;
	std::map<int, std::unique_ptr<Session>> mInvites;
	std::map<int, std::unique_ptr<OutgoingRequest>> mRequests;
	int mNextId = 1;
};

// The core that hosts the meetings' calls: on the null sound devices and the test pattern camera
// (never a machine's own), taking video whenever a call offers it (the conference forwards each
// one's to the others), its data in a folder of its own.
std::shared_ptr<vantrope::Core> startHost(const QTemporaryDir &folder, int port) {
	QFile rc(folder.filePath("vantroperc"));
	if (!rc.open(QIODevice::WriteOnly)) return nullptr;
	rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                 "contact=sip:conference@127.0.0.1:%1\n[storage]\nuri=%2/data.db\n"
	                 "[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n"
	                 "[video]\ndevice=TestPattern: Test pattern\nautomatically_accept=1\n")
	             .arg(port)
	             .arg(folder.path())
	             .toUtf8());
	rc.close();
	auto core = vantrope::Factory::get()->createCore(folder.filePath("vantroperc").toStdString(), "");
	if (!core || core->start() != 0 || core->getGlobalState() != vantrope::GlobalState::On) return nullptr;
	return core;
}

// Calls placed from here go through `proxy` as `user`, as a PBX's own conference server's do; no
// registration: nobody calls that user.
bool callOutThrough(const std::shared_ptr<vantrope::Core> &core, const std::string &proxy, const std::string &user) {
	const char *password = std::getenv("VANTROPE_FOCUS_PASSWORD");
	const auto factory = vantrope::Factory::get();
	const auto server = factory->createAddress(proxy);
	const auto identity = factory->createAddress("sip:" + user + "@127.0.0.1");
	if (!server || !identity) return false;
	core->addAuthInfo(factory->createAuthInfo(user, "", password ? password : "", "", "", "127.0.0.1"));
	auto params = core->createAccountParams();
	params->setIdentityAddress(identity);
	params->setServerAddress(server);
	params->setRoutesAddresses({server->clone()});
	params->enableRegister(false);
	auto account = core->createAccount(params);
	if (core->addAccount(account) != 0) return false;
	core->setDefaultAccount(account);
	return true;
}

int terminationPipe[2] = {-1, -1};
} // namespace

int main(int argc, char **argv) {
	if (argc < 3) return 2;
	QCoreApplication app(argc, argv);
	QTemporaryDir folder;
	MeetingRegistry registry;
	AdhocRegistry adhoc;
	ConferenceRoster roster;
	Focus focus(std::atoi(argv[1]), std::atoi(argv[2]), registry, adhoc, roster);
	// The focus runs in a libre loop of its own; the host where its core is iterated, here.
	vantrope::internal::NetworkThread focusThread;
	if (!folder.isValid() || !focusThread.start([&] { return focus.start(); })) {
		std::fprintf(stderr, "the focus cannot listen\n");
		return 1;
	}
	const auto core = startHost(folder, std::atoi(argv[2]));
	if (!core || (argc >= 5 && !callOutThrough(core, argv[3], argv[4]))) {
		std::fprintf(stderr, "the meetings' core cannot start\n");
		focusThread.stop([&] { focus.stop(); });
		return 1;
	}
	// The state of meetings and ad-hoc conferences at their own addresses: served on the host's
	// stack, which holds it and lets go of it while it closes; we only reach it in that stack's thread.
	auto states = std::make_shared<MeetingStates>(
	    [&registry, &adhoc](const std::string &user) -> std::optional<std::string> {
		    if (auto subject = registry.find(user)) return subject;
		    if (auto conference = adhoc.find(user)) return conference->subject;
		    return std::nullopt;
	    },
	    "127.0.0.1:" + std::string(argv[2]));
	const std::weak_ptr<MeetingStates> served = states;
	// Who is in a meeting or an ad-hoc conference: its state, and its conversation at the focus.
	const auto present = [&](const std::string &user, const std::vector<MeetingHost::Present> &now) {
		focusThread.post([&focus, user, now] { focus.setPresent(user, now); });
		core->runInNetwork([served, user, now](vantrope::internal::SipServices &) {
			if (const auto states = served.lock()) states->setPresent(user, now);
		});
	};
	FocusDialler dialler("127.0.0.1:" + std::string(argv[2]), roster);
	auto adhocHost = std::make_shared<AdhocHost>(adhoc, roster, dialler, present);
	auto host = std::make_shared<MeetingHost>(
	    registry, roster, dialler, present, [adhocHost](const vantrope::Call &call) { return adhocHost->owns(call); });
	// What an admin asks in its call is judged in the host's network thread and done here.
	ParticipantControl control(roster, *host, *adhocHost);
	const std::weak_ptr<vantrope::Core> hosting = core;
	core->runInNetwork(
	    [states = std::move(states), &roster, &control, hosting](vantrope::internal::SipServices &services) mutable {
		    states->attach(services.stack());
		    services.calls().answerAsFocus(true);
		    // Each member's video goes to the others as its own stream, undecoded.
		    services.conferences().forwardVideo(true);
		    services.calls().serveFocusRequests(std::make_shared<ParticipantRequests>(
		        services.stack(), roster, [&control, hosting](const ParticipantRequests::Request &request) {
			        if (const auto core = hosting.lock())
				        core->post([&control, hosting, request] {
					        if (const auto core = hosting.lock()) control.act(core, request);
				        });
		        }));
		    services.subscriptions().serve(std::move(states));
	    });
	core->addListener(host);
	core->addListener(adhocHost);
	VideoRenewals renewals;
	QTimer iteration;
	QObject::connect(&iteration, &QTimer::timeout, [&] {
		core->iterate();
		host->sweep(core);
		renewals.check(core);
	});
	iteration.start(10);

	// Gone with the test that started it: its end closes our standard input; SIGTERM too.
	QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
	QObject::connect(&input, &QSocketNotifier::activated, [&] {
		char byte;
		if (read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
	});
	if (pipe(terminationPipe) != 0) return 1;
	std::signal(SIGTERM, [](int) { (void)!write(terminationPipe[1], "x", 1); });
	QSocketNotifier termination(terminationPipe[0], QSocketNotifier::Read);
	QObject::connect(&termination, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

	std::printf("ready\n");
	std::fflush(stdout);
	app.exec();
	iteration.stop();
	core->removeListener(adhocHost);
	core->removeListener(host);
	core->stop();
	focusThread.stop([&] { focus.stop(); });
	return 0;
}
