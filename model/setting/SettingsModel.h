#pragma once

#include "app/abstract/AbstractObject.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class Config;
}

// The settings of the SIP thread, read from and written to the library's
// configuration at every call; values are never cached here.
class SettingsModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	SettingsModel();

	static std::shared_ptr<SettingsModel> create();
	static std::shared_ptr<SettingsModel> getInstance();

	std::shared_ptr<vantrope::Config> getConfig() const;

	QString getDownloadFolder() const;
	bool getAutoStart() const;
	bool getExitOnClose() const;
	QString getConfigLocale() const;

	// Class operations on a configuration (the core's, or one read before it exists).
	static bool getLogsEnabled(const std::shared_ptr<vantrope::Config> &config);
	static bool getFullLogsEnabled(const std::shared_ptr<vantrope::Config> &config);
	static QString getLogsFolder(const std::shared_ptr<vantrope::Config> &config);
	static QString getDeviceName(const std::shared_ptr<vantrope::Config> &config);
	static QString getDefaultDomain(const std::shared_ptr<vantrope::Config> &config);
	// The user's configuration as it is on disk, for what must be known before the core exists.
	static std::shared_ptr<vantrope::Config> readUserConfig();

signals:
	void downloadFolderChanged(QString folder);

	DECLARE_ABSTRACT_OBJECT
};
