// Start-up clean-ups and the migration of configurations written by older versions.
#include "model/core/CoreModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/Factory.h"

namespace {

// Builds an address from the template and sets only the given parts, so its text can be compared
// with an address found in the configuration. An empty user name skips its setter, and any part
// the library refuses gives null.
std::shared_ptr<vantrope::Address> rebuilt(const char *templateText, const std::string &username,
                                           const std::string &domain, int port) {
	auto address = vantrope::Factory::get()->createAddress(templateText);
	if (!address) return nullptr;
	if (!username.empty() && address->setUsername(username) != 0) return nullptr;
	if (address->setDomain(domain) != 0 || address->setPort(port) != 0) return nullptr;
	return address;
}

// Compares without regard to case: "Alice" and "alice" are the same text here.
bool sameText(const std::string &a, const std::string &b) {
	return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
} // namespace

// True when the identity spells out the port its server already gives, and neither address carries
// anything beyond the parts rebuilt here. User alice on domain d with port 5061 matches a server
// on d with port 5061; if the server has port 5060, the answer is false.
bool CoreModel::identityRepeatsServerPort(const std::shared_ptr<const vantrope::Address> &identity,
                                          const std::shared_ptr<const vantrope::Address> &server) {
	if (!identity || !server || !identity->isSip() || !server->isSip() || identity->getSecure() || server->getSecure())
		return false;
	if (identity->getUsername().empty() || identity->getDomain().empty()) return false;
	// An exact comparison, unlike sameText(): domains that differ only in case do not match, and
	// such an identity keeps its port.
	if (identity->getDomain() != server->getDomain()) return false;
	// Port 0 stands for no port at all, so an identity already without one stops here.
	const int port = identity->getPort();
	if (port < 1 || port > 65535 || port != server->getPort()) return false;
	if (!server->getUsername().empty()) return false;
	// The identity has no other part than user, domain, port and display name.
	auto plainIdentity =
	    rebuilt("sip:placeholder@history.invalid", identity->getUsername(), identity->getDomain(), port);
	// Comparing the whole text catches what the getters above do not look at: one additional
	// parameter makes the strings differ, and the identity is left alone.
	if (!plainIdentity || plainIdentity->setDisplayName(identity->getDisplayName()) != 0 ||
	    plainIdentity->asString() != identity->asString())
		return false;
	// The server address has no other part than domain, port and transport.
	auto plainServer = rebuilt("sip:history.invalid", "", server->getDomain(), port);
	if (!plainServer) return false;
	// An address that names no transport matches at once. Otherwise the transport is added to the
	// copy and the texts are compared again, so a further parameter still gives false.
	if (plainServer->asString() == server->asString()) return true;
	return plainServer->setTransport(server->getTransport()) == 0 && plainServer->asString() == server->asString();
}

// Drops the repeated port from account identities before the core is On. Each change is recorded
// with the old params, because migrateBasicChatIdentities() must later confirm it or take it back.
// `apply` installs params on an account and returns 0 on success.
CoreModel::IdentityCleanup CoreModel::cleanAccountIdentityPorts(const std::shared_ptr<vantrope::Core> &core,
                                                                const ParamsApplier &apply) {
	IdentityCleanup result;
	if (!core || core->getConfig()->isReadonly() || core->getGlobalState() == vantrope::GlobalState::On) return result;
	// All decisions rest on this copy taken before the first change, so an account changed early
	// in the loop cannot alter the answer for a later one.
	std::list<std::pair<std::shared_ptr<vantrope::Account>, std::shared_ptr<vantrope::AccountParams>>> snapshot;
	for (const auto &account : core->getAccountList())
		if (account && account->getParams()) snapshot.emplace_back(account, account->getParams()->clone());
	for (const auto &[account, params] : snapshot) {
		auto identity = params->getIdentityAddress();
		// An account that depends on another one is left as it is.
		if (account->getDependency() || !identityRepeatsServerPort(identity, params->getServerAddress())) continue;
		bool clash = false;
		// Without its port an identity could become equal to another account's. The port plays no
		// part in this test: alice on domain d with port 5061 and alice on d with port 5062 clash
		// with each other, so both are left unchanged.
		for (const auto &[other, otherParams] : snapshot) {
			if (other == account) continue;
			auto otherIdentity = otherParams->getIdentityAddress();
			if (otherIdentity && sameText(otherIdentity->getUsername(), identity->getUsername()) &&
			    sameText(otherIdentity->getDomain(), identity->getDomain()))
				clash = true;
		}
		if (clash) continue;
		// Both are copied because `params` must keep the old identity: it serves the rollback
		// below and is stored as the entry's old params.
		auto newIdentity = identity->clone();
		auto newParams = params->clone();
		// Setting port 0 removes the port. On a refusal nothing has reached the account yet, so
		// there is nothing to roll back.
		if (newIdentity->setPort(0) != 0 || newParams->setIdentityAddress(newIdentity) != 0) {
			++result.failures;
			continue;
		}
		if (apply(account, newParams) == 0) {
			result.accounts.push_back({account, params, newIdentity->asString()});
		} else {
			++result.failures;
			// Puts the old params back. The account is already counted in `failures`;
			// `rollbackFailures` tells how many of those could not be restored either.
			if (apply(account, params->clone()) != 0) ++result.rollbackFailures;
		}
	}
	return result;
}

// Second half of the clean-up, for a core that is On: the current params of each cleaned account
// are applied once more, and the old ones come back if that fails. The counts go on from those of
// the clean-up, so one failure there and one here give two.
CoreModel::MigrationCounts CoreModel::migrateBasicChatIdentities(const std::shared_ptr<vantrope::Core> &core,
                                                                 IdentityCleanup &cleanup, const ParamsApplier &apply) {
	MigrationCounts counts{0, cleanup.failures, cleanup.rollbackFailures};
	std::list<std::shared_ptr<vantrope::Account>> accounts;
	if (core) accounts = core->getAccountList();
	for (const auto &entry : cleanup.accounts) {
		auto current = entry.account->getParams();
		const bool listed = std::find(accounts.begin(), accounts.end(), entry.account) != accounts.end();
		// The account was removed, or its identity or idkey changed since the clean-up. It is
		// skipped without a rollback, as the old params would overwrite the newer state.
		if (!listed || !current || !current->getIdentityAddress() ||
		    current->getIdentityAddress()->asString() != entry.newIdentity ||
		    current->getIdkey() != entry.oldParams->getIdkey()) {
			++counts.failures;
			continue;
		}
		const bool on = core && core->getGlobalState() == vantrope::GlobalState::On;
		// When the core is not On, the current params are not tried and the branch below restores
		// the old ones. Calling this too early therefore undoes the clean-up.
		if (on && apply(entry.account, current->clone()) == 0) {
			++counts.restored;
		} else {
			++counts.failures;
			if (apply(entry.account, entry.oldParams->clone()) != 0) ++counts.rollbackFailures;
		}
	}
	// `restored` only grows when `on` is true, which needs a core, so the pointer is not null
	// here.
	if (counts.restored > 0) core->getConfig()->sync();
	// A second call with the same clean-up finds no account to touch.
	cleanup.accounts.clear();
	return counts;
}

// Brings the configuration up to kRcVersion step by step. A missing version reads as 0 and runs
// every step; version 5 runs only steps 6 and 7. A new step needs a higher kRcVersion, or files
// already at the current version return early and never reach it.
void CoreModel::migrate() {
	auto config = mCore->getConfig();
	const int version = config->getInt("ui", "rc_version", 0);
	if (version == CoreModel::kRcVersion) return;
	// A file from a newer application is left untouched, its version number included.
	if (version > CoreModel::kRcVersion) {
		qCWarning(lcCore).noquote() << log("RC file version (%1) is more recent than app rc file version (%2)!!!")
		                                   .arg(version)
		                                   .arg(CoreModel::kRcVersion);
		return;
	}
	qCInfo(lcCore).noquote() << log("Migrate from old rc file (%1 to %2).").arg(version).arg(CoreModel::kRcVersion);
	const std::string domain = StringConversion::qStringToCppString(SettingsModel::getDefaultDomain(config));
	auto address = [&](const QString &text) { return ToolModel::interpretUrl(text); };
	for (const auto &account : mCore->getAccountList()) {
		// The steps change a copy, which the account receives in one go at the end of the loop.
		auto params = account->getParams()->clone();
		const QString identity = params->getIdentityAddress()
		                             ? StringConversion::cppStringToQString(params->getIdentityAddress()->asString())
		                             : QStringLiteral("no-identity");
		auto step = [&](int stepVersion) { return version < stepVersion; };
		auto logStep = [&](const QString &text) { qCInfo(lcCore).noquote() << log("Migrating") << identity << text; };
		// The steps in this block apply only to accounts on the default domain. The algorithm
		// change after it reaches accounts on any domain.
		if (params->getDomain() == domain) {
			const QString qDomain = StringConversion::cppStringToQString(domain);
			if (step(1)) {
				params->addContactParameter("message-expires", "2419200");
				params->setExpires(600);
				logStep("for version 1. contact parameters = message-expires= 2419200 , expires = 600");
			}
			if (step(2)) {
				if (params->getConferenceFactoryUri().empty()) {
					const QString uri = QStringLiteral("sip:conference-factory@%1").arg(qDomain);
					params->setConferenceFactoryAddress(address(uri));
					logStep("for version 2. Conference factory URI = " + uri);
				} else
					logStep("for version 2. Conference factory URI unchanged");
			}
			if (step(3)) {
				params->enableCpimInBasicChatRoom(true);
				logStep("for version 3. Enable Cpim in basic chat rooms");
			}
			if (step(4)) {
				params->enableRtpBundle(true);
				logStep("for version 4. Enable RTP bundle mode");
			}
			if (step(5)) {
				if (!params->getAudioVideoConferenceFactoryAddress()) {
					const QString uri = QStringLiteral("sip:videoconference-factory@%1").arg(qDomain);
					params->setAudioVideoConferenceFactoryAddress(address(uri));
					logStep("for version 5. Video conference factory URI = " + uri);
				} else
					logStep("for version 5. Video conference factory URI unchanged");
			}
			if (step(6)) {
				params->setPublishExpires(120);
				logStep("for version 6. publish expires = 120");
			}
			if (step(7)) {
				if (params->getRoutesAddresses().empty()) {
					const QString route = QStringLiteral("sip:%1;transport=tls").arg(qDomain);
					// An address that could not be interpreted is not put into the route list.
					if (auto routeAddress = address(route)) params->setRoutesAddresses({routeAddress});
					logStep("for version 7. Setting route to:  " + route);
				}
				// This belongs to the core and not to the account, yet it is only looked at when
				// an account on the default domain exists.
				if (mCore->getLogCollectionUploadServerUrl() == CoreModel::kRetiredLogUploadUrl) {
					mCore->setLogCollectionUploadServerUrl("");
					logStep("for version 7. Setting Log collection upload server rul to: ");
				}
			}
		}
		if (step(7)) {
			params->setVexaAlgo("c25519");
			logStep("for version 7. vexa algo = c25519");
		}
		account->setParams(params);
	}
	if (version < 7) {
		// The two switches are filled in only where the file has no entry, so a choice already
		// stored stays. The direction below is overwritten in any case.
		if (!config->hasEntry("video", "automatically_accept")) config->setInt("video", "automatically_accept", 1);
		if (!config->hasEntry("video", "automatically_initiate")) config->setInt("video", "automatically_initiate", 0);
		config->setInt("video", "automatically_accept_direction", 2);
		qCInfo(lcCore).noquote() << log("Migrating) Video Policy for version 7.");
	}
	// Written after all the steps: a start that ends before this line runs them again next time.
	config->setInt("ui", "rc_version", CoreModel::kRcVersion);
}
