#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

// Fixed values that the views read (singleton ConstantsCpp).
class Constants : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString PasswordRecoveryUrl READ getPasswordRecoveryUrl CONSTANT)
	Q_PROPERTY(QString CguUrl READ getCguUrl CONSTANT)
	Q_PROPERTY(QString PrivatePolicyUrl READ getPrivatePolicyUrl CONSTANT)
	Q_PROPERTY(QString ContactUrl READ getContactUrl CONSTANT)
	Q_PROPERTY(QString SourceCodeUrl READ getSourceCodeUrl CONSTANT)
	Q_PROPERTY(QString TranslationUrl READ getTranslationUrl CONSTANT)
	Q_PROPERTY(QString DefaultFont READ getDefaultFont CONSTANT)
	Q_PROPERTY(QString DefaultSipDomain READ getDefaultSipDomain CONSTANT)
	// The provider's about panel: web site, telephone (shown and dialled forms), e-mail and notice line.
	Q_PROPERTY(QString ProviderWebsiteUrl READ getProviderWebsiteUrl CONSTANT)
	Q_PROPERTY(QString ProviderPhoneDisplay READ getProviderPhoneDisplay CONSTANT)
	Q_PROPERTY(QString ProviderPhoneNumber READ getProviderPhoneNumber CONSTANT)
	Q_PROPERTY(QString ProviderEmail READ getProviderEmail CONSTANT)
	Q_PROPERTY(QString ProviderNotice READ getProviderNotice CONSTANT)
	Q_PROPERTY(QString DefaultLocale READ getDefaultLocale CONSTANT)
	Q_PROPERTY(int maxMosaicParticipants READ getMaxMosaicParticipants CONSTANT)
	Q_PROPERTY(QStringList reactionsList READ getReactionsList CONSTANT)
	Q_PROPERTY(QRegularExpression uriRegExp READ getUriRegExp CONSTANT)

public:
	// The provider's SIP domain: the default of the "default_domain" setting, the
	// domain of a sign-in that names none, and the one whose sign-in profile is the provider's.
	static constexpr const char *DefaultDomain = "sip.orviadesk.org";

	explicit Constants(QObject *parent = nullptr);

	QString getPasswordRecoveryUrl() const;
	QString getCguUrl() const;
	QString getPrivatePolicyUrl() const;
	QString getContactUrl() const;
	QString getSourceCodeUrl() const;
	QString getTranslationUrl() const;
	QString getDefaultFont() const;
	QString getDefaultSipDomain() const { return QString::fromLatin1(DefaultDomain); }
	QString getProviderWebsiteUrl() const;
	QString getProviderPhoneDisplay() const;
	QString getProviderPhoneNumber() const;
	QString getProviderEmail() const;
	QString getProviderNotice() const;
	QString getDefaultLocale() const;
	int getMaxMosaicParticipants() const;
	QStringList getReactionsList() const;
	QRegularExpression getUriRegExp() const;

private:
	QRegularExpression mUriRegExp;
};
