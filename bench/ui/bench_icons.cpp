// Rasterising every icon of the catalogue at 24 px through the "internal"
// provider, as a view full of icons asks for them.
#include "tool/image/ImageProvider.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Gets the names by creating the QML object in AppIcons.qml and reading its properties through the
// meta-object. An object that cannot be created gives an empty list, which rasteriseCatalogue
// reports as an error.
QStringList catalogueFiles() {
	QQmlEngine engine;
	QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Vantrope/view/Style/AppIcons.qml"));
	std::unique_ptr<QObject> icons(component.create());
	QStringList files;
	if (!icons) return files;
	const QMetaObject *meta = icons->metaObject();
	for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
		files << meta->property(i).read(icons.get()).toString().mid(QStringLiteral("image://internal/").size());
	return files;
}

void rasteriseCatalogue(benchmark::State &state) {
	const QStringList files = catalogueFiles();
	if (files.isEmpty()) {
		state.SkipWithError("the icon catalogue did not load");
		return;
	}
	ImageProvider provider;
	const QSize size(24, 24);
	for (auto _ : state) {
		for (const QString &file : files) {
			// No QML engine takes these two objects over, so each pass must delete them itself.
			std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(file, size));
			std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
			benchmark::DoNotOptimize(factory->image().constBits());
		}
	}
	// One iteration draws the whole catalogue, so the time per icon is the reported time divided
	// by this counter.
	state.counters["icons"] = files.size();
}
BENCHMARK(rasteriseCatalogue)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
	QGuiApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
