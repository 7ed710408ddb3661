#include "base/constants/Constants.h"

// The hosts are build settings (see ORVIA_PROVIDER_HOST / ORVIA_MAKER_HOST in CMake).
#ifndef ORVIA_PROVIDER_HOST
#error "ORVIA_PROVIDER_HOST must be defined by the build"
#endif
#ifndef ORVIA_MAKER_HOST
#error "ORVIA_MAKER_HOST must be defined by the build"
#endif

namespace {
const QString ProviderContactUrl = QStringLiteral("https://" ORVIA_PROVIDER_HOST "/contact/");
}

Constants::Constants(QObject *parent) :
    QObject(parent),
    // Used as written: unanchored, and "[[[:alnum:]]+" is one class (a bracket or a letter or digit).
    mUriRegExp(QStringLiteral(
        "(sip|sips):[[:alnum:]]+[.]*[[[:alnum:]]+[.]*[[:alnum:]]+]*:?[0-9]*?;transport=(tls|tcp|udp|dtls)")) {}

QString Constants::getPasswordRecoveryUrl() const {
	return ProviderContactUrl;
}
QString Constants::getCguUrl() const {
	return QStringLiteral("https://" ORVIA_MAKER_HOST "/en/terms-of-use/");
}
QString Constants::getPrivatePolicyUrl() const {
	return QStringLiteral("https://" ORVIA_MAKER_HOST "/en/privacy-policy/");
}
QString Constants::getContactUrl() const {
	return ProviderContactUrl;
}
QString Constants::getTranslationUrl() const {
	return ProviderContactUrl;
}
QString Constants::getDefaultFont() const {
	return QStringLiteral("Noto Sans");
}
QString Constants::getSourceCodeUrl() const {
	return QStringLiteral("https://" ORVIA_PROVIDER_HOST "/source/");
}

QString Constants::getProviderWebsiteUrl() const {
	return QStringLiteral("https://" ORVIA_PROVIDER_HOST "/");
}
QString Constants::getProviderPhoneDisplay() const {
	return QStringLiteral("020 7946 0321");
}
QString Constants::getProviderPhoneNumber() const {
	return QStringLiteral("+442079460321");
}
QString Constants::getProviderEmail() const {
	QString domain = QStringLiteral(ORVIA_PROVIDER_HOST);
	if (domain.startsWith(QLatin1String("www."))) domain.remove(0, 4);
	return QStringLiteral("contact@") + domain;
}
QString Constants::getProviderNotice() const {
	return QStringLiteral("Orvia is a service of OrviaDesk. Calls to emergency numbers may not be available.");
}
QString Constants::getDefaultLocale() const {
	return QStringLiteral("en_EN");
}
int Constants::getMaxMosaicParticipants() const {
	return 6;
}
QStringList Constants::getReactionsList() const {
	return {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\U0001F44D"), QStringLiteral("\U0001F602"),
	        QStringLiteral("\U0001F62E"),   QStringLiteral("\U0001F622"), QStringLiteral("\U0001F620")};
}
QRegularExpression Constants::getUriRegExp() const {
	return mUriRegExp;
}
