#pragma once

// What peer cores receive of their calls, drawn in renderers the test owns, and what those
// pictures show: a video codec blurs the edges between areas of colour, so a picture is read at
// the centres of its four quadrants.

#include "vantrope/Call.h"
#include "vantrope/video/VideoRenderer.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

class PeerRenderers {
public:
	// From now on what `call` receives is drawn in the renderer kept under `who`; false without a call.
	bool watch(const QString &who, const std::shared_ptr<vantrope::Call> &call) {
		if (!call) return false;
		auto &renderer = mRenderers[who];
		renderer.reset(static_cast<vantrope::internal::VideoRenderer *>(call->createNativeVideoWindowId()));
		call->setNativeVideoWindowId(renderer.get());
		return true;
	}
	QImage frameOf(const QString &who) const {
		const auto found = mRenderers.find(who);
		return found == mRenderers.end() ? QImage() : found->second->output()->frame();
	}
	// The picture's size and the colours at its quadrants' centres, for messages.
	QString seenBy(const QString &who) const {
		const QImage image = frameOf(who);
		QStringList text{QString("%1x%2").arg(image.width()).arg(image.height())};
		for (const QPoint at : quadrantCentres(image.size()))
			if (image.valid(at)) text << image.pixelColor(at).name();
		return text.join(' ');
	}
	// Whether `who` sees a picture of `width` x `height` whose quadrants are near `colours`, in
	// reading order.
	bool sees(const QString &who, int width, int height, const QStringList &colours) const {
		const QImage image = frameOf(who);
		if (image.size() != QSize(width, height)) return false;
		const auto centres = quadrantCentres(image.size());
		for (int i = 0; i < 4; ++i) {
			const QColor seen = image.pixelColor(centres[i]), wanted(colours.value(i));
			if (qAbs(seen.red() - wanted.red()) > 16 || qAbs(seen.green() - wanted.green()) > 16 ||
			    qAbs(seen.blue() - wanted.blue()) > 16)
				return false;
		}
		return true;
	}
	void clear() { mRenderers.clear(); }

private:
	std::map<QString, std::unique_ptr<vantrope::internal::VideoRenderer>> mRenderers;
	static std::array<QPoint, 4> quadrantCentres(QSize size) {
		const int w = size.width(), h = size.height();
		return {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)};
	}
};
