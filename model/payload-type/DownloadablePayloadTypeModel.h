#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>

// The SIP-thread side of a downloadable codec: loads its library, once
// downloaded and verified, and lets the core find the codecs it brings.
class DownloadablePayloadTypeModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit DownloadablePayloadTypeModel(QObject *parent = nullptr);

	// `fileName` in the codecs folder; answered by loaded.
	void load(const QString &fileName);

signals:
	void loaded(bool success);

	DECLARE_ABSTRACT_OBJECT
};
