#pragma once

#include <QObject>
#include <QSharedPointer>
#include <memory>

class RecorderModel;

// Stand-in until voice recording lands: a recorder for the GUI thread, holding its model.
class RecorderCore : public QObject {
	Q_OBJECT
public:
	explicit RecorderCore(std::shared_ptr<RecorderModel> model) : mModel(std::move(model)) {}
	std::shared_ptr<RecorderModel> getModel() const { return mModel; }

private:
	std::shared_ptr<RecorderModel> mModel;
};
