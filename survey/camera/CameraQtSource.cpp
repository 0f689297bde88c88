/*
 * Delivers pictures from the system's cameras through Qt Multimedia and chooses which kind of
 * frame source the program gets. Open creates a camera and joins it to a capture session whose
 * video sink was wired up in the constructor; Start then names the receiver and runs the camera.
 * Frames arrive through a direct connection, possibly on another thread, so the receiver pointer
 * is shared under a mutex. Create hands out this Qt source unless SetFactory has installed another
 * maker.
 */
#include "survey/camera/CameraQtSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <mutex>

namespace {
// Several Qt layouts fold into one code, so BGRA8888 and RGBA8888 both become "ARGB32". A format
// without a case gives a null string, which matches no row in CameraSupport and so counts as
// unsupported.
QString QtCameraSubType(QVideoFrameFormat::PixelFormat f) {
    switch (f) {
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_RGBA8888:
        return QStringLiteral("ARGB32");
    case QVideoFrameFormat::Format_XRGB8888:
    case QVideoFrameFormat::Format_BGRX8888:
    case QVideoFrameFormat::Format_XBGR8888:
    case QVideoFrameFormat::Format_RGBX8888:
        return QStringLiteral("RGB32");
    case QVideoFrameFormat::Format_AYUV:
    case QVideoFrameFormat::Format_AYUV_Premultiplied:
        return QStringLiteral("AYUV");
    case QVideoFrameFormat::Format_YUV420P:
        return QStringLiteral("I420");
    case QVideoFrameFormat::Format_YV12:
        return QStringLiteral("YV12");
    case QVideoFrameFormat::Format_UYVY:
        return QStringLiteral("UYVY");
    case QVideoFrameFormat::Format_YUYV:
        return QStringLiteral("YUY2");
    case QVideoFrameFormat::Format_NV12:
        return QStringLiteral("NV12");
    case QVideoFrameFormat::Format_Jpeg:
        return QStringLiteral("MJPG");
    default:
        return QString();
    }
}

tCameraNativeFormat QtCameraNativeFormat(const QCameraFormat &f) {
    tCameraNativeFormat n;
    n.iWidth = f.resolution().width();
    n.iHeight = f.resolution().height();
    n.dFramesPerSecond = f.maxFrameRate();
    n.sSubType = QtCameraSubType(f.pixelFormat());
    return n;
}
} // namespace

struct tCameraQtSource::tStav {
    QCameraDevice oZarizeni;
    std::unique_ptr<QCamera> oKamera;
    QMediaCaptureSession oRelace;
    QVideoSink oVystup;
    // The sink is read on the thread that delivers the frames.
    std::mutex oZamek;
    ICameraFrameSink *pPrijemce = nullptr;
};

tCameraQtSource::tCameraQtSource() : d(std::make_unique<tStav>()) {
    d->oRelace.setVideoSink(&d->oVystup);
    // The lambda keeps a raw pointer to the state. That is enough because the connection belongs
    // to the sink, which is a member of the same state and ends with it.
    tStav *s = d.get();
    // Direct: the frame is converted on the thread that has it, and only when it is wanted.
    QObject::connect(
        &d->oVystup, &QVideoSink::videoFrameChanged, &d->oVystup,
        [s](const QVideoFrame &snimek) {
            // The lock is held through both calls to the receiver. A receiver that called Start or
            // Stop from inside them would lock the same non-recursive mutex twice.
            std::lock_guard<std::mutex> z(s->oZamek);
            if (!s->pPrijemce || !s->pPrijemce->WantsFrame(snimek.size())) return;
            s->pPrijemce->FrameArrived(snimek.toImage());
        },
        Qt::DirectConnection);
}

tCameraQtSource::~tCameraQtSource() { Close(); }

std::vector<tCameraDevice> tCameraQtSource::Devices() {
    std::vector<tCameraDevice> v;
    for (const QCameraDevice &c : QMediaDevices::videoInputs())
        v.push_back({QString::fromUtf8(c.id()), c.description()});
    return v;
}

// The previous device is closed before the search, so a link that matches nothing leaves the
// source closed.
bool tCameraQtSource::Open(const QString &aSymbolicLink) {
    Close();
    for (const QCameraDevice &c : QMediaDevices::videoInputs()) {
        if (QString::fromUtf8(c.id()) != aSymbolicLink) continue;
        d->oZarizeni = c;
        d->oKamera = std::make_unique<QCamera>(c);
        d->oRelace.setCamera(d->oKamera.get());
        return d->oKamera->isAvailable();
    }
    return false;
}

void tCameraQtSource::Close() {
    Stop();
    if (d->oKamera) {
        // The session lets go of the camera before the camera is destroyed, so it is not left with
        // a dangling pointer.
        d->oRelace.setCamera(nullptr);
        d->oKamera.reset();
    }
    d->oZarizeni = QCameraDevice();
}

std::vector<tCameraNativeFormat> tCameraQtSource::NativeFormats() {
    std::vector<tCameraNativeFormat> v;
    for (const QCameraFormat &f : d->oZarizeni.videoFormats()) v.push_back(QtCameraNativeFormat(f));
    return v;
}

// The index counts in the same videoFormats list that NativeFormats reports: with 5 formats, 0 to
// 4 are accepted and 5 is refused.
bool tCameraQtSource::SetFormat(int aNativeIndex) {
    const QList<QCameraFormat> f = d->oZarizeni.videoFormats();
    if (!d->oKamera || aNativeIndex < 0 || aNativeIndex >= f.size()) return false;
    d->oKamera->setCameraFormat(f[aNativeIndex]);
    return true;
}

tCameraNativeFormat tCameraQtSource::CurrentFormat() {
    if (!d->oKamera) return {};
    return QtCameraNativeFormat(d->oKamera->cameraFormat());
}

// The receiver is set before the camera starts, so the first frame already finds it. The lock is
// released before start, so a frame delivered meanwhile does not wait on this method.
void tCameraQtSource::Start(ICameraFrameSink *aSink) {
    {
        std::lock_guard<std::mutex> z(d->oZamek);
        d->pPrijemce = aSink;
    }
    if (d->oKamera) d->oKamera->start();
}

void tCameraQtSource::Stop() {
    if (d->oKamera) d->oKamera->stop();
    // Taking the lock waits for a frame being handed over right now.
    std::lock_guard<std::mutex> z(d->oZamek);
    d->pPrijemce = nullptr;
}

namespace CameraSources {
namespace {
// A function-local static is built at its first use, so a factory can be installed whatever the
// order of static initialisation.
tFactory &InstalledCameraFactory() {
    static tFactory f;
    return f;
}
} // namespace

std::unique_ptr<ICameraFrameSource> Create() {
    if (InstalledCameraFactory()) return InstalledCameraFactory()();
    return std::make_unique<tCameraQtSource>();
}

tFactory SetFactory(tFactory aFactory) {
    // The moved-from function is in an unspecified state until the next line assigns it.
    tFactory predchozi = std::move(InstalledCameraFactory());
    InstalledCameraFactory() = std::move(aFactory);
    return predchozi;
}
} // namespace CameraSources
