/*
 * Opens a camera, lists its usable formats and passes its frames from the source's thread to the
 * thread of the message handler. A frame goes through FrameArrived into the single slot
 * FSampleReply, and a queued call to DeliverFrame empties the slot and calls OnFrameDataFound.
 * FCritSec guards the slot and the flags that decide whether a frame is taken. A device must be
 * open before StartBurst or RequestFrame can start the source, and the listener must be set ready
 * before any frame is accepted.
 */
#include "survey/camera/CameraCapture.h"

#include <QMetaObject>

TCameraCapture::TCameraCapture(std::unique_ptr<ICameraFrameSource> aSource) : fSource(std::move(aSource)) {}

TCameraCapture::~TCameraCapture() {
    // A derived class has stopped its frames already; the source goes with the object.
    if (fOpen) fSource->Close();
}

bool TCameraCapture::OpenDeviceSource(const QString &aDeviceSymbolicLink) {
    CloseSource();
    if (aDeviceSymbolicLink.isEmpty()) return false;
    // The last present device with this link, as the enumeration gives it.
    QString odkaz;
    // Open gets the link as the device list spells it, not as the caller typed it.
    for (const tCameraDevice &d : fSource->Devices())
        if (d.sSymbolicLink.compare(aDeviceSymbolicLink, Qt::CaseInsensitive) == 0) odkaz = d.sSymbolicLink;
    if (odkaz.isEmpty() || !fSource->Open(odkaz)) return false;
    fOpen = true;
    const std::vector<tCameraNativeFormat> nativni = fSource->NativeFormats();
    for (size_t i = 0; i < nativni.size(); ++i) {
        const tCameraNativeFormat &n = nativni[i];
        const int fps = CameraSupport::RoundFramesPerSecond(n.dFramesPerSecond);
        // The rounded rate is compared, so a format whose rate is given as 0 is left out as well.
        if (!CameraSupport::IsInputSupported(n.sSubType) || fps < FMinimumFrameRate) continue;
        if (n.iWidth <= 0 || n.iHeight <= 0) continue;
        TVideoFormat f;
        // Skipped formats make the two numberings differ: if native format 0 is rejected, entry 0
        // here may carry iMediaIndex 1. SetVideoFormat relies on this to address the device.
        f.iMediaIndex = int(i);
        f.iFrameWidth = n.iWidth;
        f.iFrameHeigth = n.iHeight;
        f.iFramesPerSecond = fps;
        f.oSubType = n.sSubType;
        fVideoFormats.push_back(f);
    }
    UpdateVideoInfo();
    return true;
}

// Frames stop before the device closes. The format list and video info are cleared even when
// nothing was open, so OpenDeviceSource starts from an empty list.
void TCameraCapture::CloseSource() {
    if (fOpen) {
        StopFrames();
        fSource->Close();
        fOpen = false;
    }
    fVideoFormats.clear();
    fVideoInfo = TCameraVideoFormatInfo();
}

bool TCameraCapture::SetVideoFormat(int aFormatIndex) {
    if (!fOpen || aFormatIndex < 0 || aFormatIndex >= int(fVideoFormats.size())) return false;
    const bool ok = fSource->SetFormat(fVideoFormats[size_t(aFormatIndex)].iMediaIndex);
    // Read back from the source even after a failure, so VideoInfo follows the format the source
    // reports rather than the one requested.
    UpdateVideoInfo();
    return ok;
}

void TCameraCapture::UpdateVideoInfo() {
    const tCameraNativeFormat f = fSource->CurrentFormat();
    fVideoInfo.iVideoWidth = f.iWidth;
    fVideoInfo.iVideoHeight = f.iHeight;
    fVideoInfo.oSubType = f.sSubType;
}

// Queued calls run on the thread the handler belongs to, which is the one that constructs this
// object.
TCameraCaptureAsync::TCameraCaptureAsync(std::unique_ptr<ICameraFrameSource> aSource)
    : TCameraCapture(std::move(aSource)), FMessageHandler(new TCameraMessageHandler()) {}

TCameraCaptureAsync::~TCameraCaptureAsync() {
    StopBurst();
    // Must happen here: once the base destructor runs, the virtual StopFrames no longer reaches
    // this class.
    StopFrames();
    // Deleting the handler discards a hand-over still posted to it.
    delete FMessageHandler;
}

// Both limits are needed: 16384 x 16384 passes the side check but has over 268 million pixels, far
// above the 50 million allowed.
bool TCameraCaptureAsync::FrameSizeAcceptable(QSize aSize) {
    return aSize.width() > 0 && aSize.height() > 0 && aSize.width() <= kMaxFrameSide &&
           aSize.height() <= kMaxFrameSide && qint64(aSize.width()) * aSize.height() <= kMaxFramePixels;
}

void TCameraCaptureAsync::StartBurst() {
    StopBurst();
    {
        std::lock_guard<std::mutex> z(FCritSec);
        FBurstEnabled = true;
        ++FBurstGeneration;
    }
    EnsureStarted();
}

// Only the flags change and the source keeps running; StopFrames is what halts it. Ending an
// active burst also cancels a pending single-frame request.
void TCameraCaptureAsync::StopBurst() {
    std::lock_guard<std::mutex> z(FCritSec);
    if (!FBurstEnabled) return;
    FBurstEnabled = false;
    FSingleFrame = false;
    // A frame taken in burst 1 carries number 1. Stopping makes the current number 2 and a new
    // start makes it 3, so DeliverFrame sees the mismatch and drops that frame.
    ++FBurstGeneration;
}

bool TCameraCaptureAsync::BurstEnabled() const {
    std::lock_guard<std::mutex> z(FCritSec);
    return FBurstEnabled;
}

void TCameraCaptureAsync::RequestFrame() {
    {
        std::lock_guard<std::mutex> z(FCritSec);
        FSingleFrame = true;
    }
    EnsureStarted();
}

void TCameraCaptureAsync::SetListenerReady(bool aReady) {
    std::lock_guard<std::mutex> z(FCritSec);
    FListenerReady = aReady;
}

bool TCameraCaptureAsync::ListenerReady() const {
    std::lock_guard<std::mutex> z(FCritSec);
    return FListenerReady;
}

void TCameraCaptureAsync::EnsureStarted() {
    if (!SourceOpen() || FSourceRunning) return;
    FSourceRunning = true;
    fSource->Start(this);
}

void TCameraCaptureAsync::StopFrames() {
    if (!FSourceRunning) return;
    // After Stop returns the source calls nothing of ours any more.
    fSource->Stop();
    FSourceRunning = false;
    // The lock is taken only after Stop returns. If Stop waits for a callback in progress, holding
    // the lock across it would block both threads.
    std::lock_guard<std::mutex> z(FCritSec);
    FSampleReply.oFrame = QImage();
    FSampleReply.bFull = false;
}

bool TCameraCaptureAsync::AcceptingLocked() const {
    return (FBurstEnabled || FSingleFrame) && FListenerReady && !FSampleReply.bFull;
}

// The answer may be out of date by the time the frame comes, so FrameArrived checks the same
// conditions again.
bool TCameraCaptureAsync::WantsFrame(QSize aSize) {
    std::lock_guard<std::mutex> z(FCritSec);
    return AcceptingLocked() && FrameSizeAcceptable(aSize);
}

void TCameraCaptureAsync::FrameArrived(const QImage &aFrame) {
    if (aFrame.isNull() || !FrameSizeAcceptable(aFrame.size())) return;
    {
        std::lock_guard<std::mutex> z(FCritSec);
        if (!AcceptingLocked()) return;
        FSampleReply.oFrame = aFrame;
        FSampleReply.iGeneration = FBurstGeneration;
        FSampleReply.bFull = true;
        FSingleFrame = false;
        // Posted under the lock, so that the destructor cannot free the handler in between.
        QMetaObject::invokeMethod(FMessageHandler, [this] { DeliverFrame(); }, Qt::QueuedConnection);
    }
}

// A call that finds the slot already emptied by StopFrames does nothing. An outdated frame still
// frees the slot, or no later frame could be accepted.
void TCameraCaptureAsync::DeliverFrame() {
    QImage snimek;
    {
        std::lock_guard<std::mutex> z(FCritSec);
        if (!FSampleReply.bFull) return;
        const bool platny = FSampleReply.iGeneration == FBurstGeneration;
        snimek = std::move(FSampleReply.oFrame);
        FSampleReply.oFrame = QImage();
        FSampleReply.bFull = false;
        if (!platny) return;
    }
    // Called without the lock, because the receiver may call SetListenerReady or StopBurst, which
    // lock the same non-recursive mutex.
    if (OnFrameDataFound) OnFrameDataFound(snimek);
}
