#pragma once

#include <QImage>
#include <QVideoFrame>

namespace vantrope::internal {

// The picture of a video frame, converted on the processor in the calling
// thread: QVideoFrame::toImage would set up a graphics context of its own in
// that thread, which a capture or SIP thread must not do. RGB formats, the
// common camera YUV formats (planar 4:2:0, NV12, NV21, YUYV, UYVY) and JPEG;
// a null image for any other format.
QImage imageOfFrame(const QVideoFrame &frame);

} // namespace vantrope::internal
