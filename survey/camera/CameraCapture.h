#pragma once
// Opening a capture device, the list of its usable formats, and the hand-over of its frames
// to the main thread. Frames arrive on whatever thread the source runs; they cross to the
// main thread one at a time as QImage through a single guarded slot, so a frame read while
// the previous one is still being shown is dropped rather than queued.
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

#include "survey/camera/CameraSupport.h"

// One usable native format of the open device.
struct TVideoFormat {
    int iMediaIndex = 0; // index among the device's native formats
    int iFrameHeigth = 0;
    int iFrameWidth = 0;
    int iFramesPerSecond = 0; // rounded; 0 when the device gives none
    QString oSubType;         // four-character code of the pixel format
};

// The geometry of the frames now delivered.
struct TCameraVideoFormatInfo {
    int iVideoWidth = 0;
    int iVideoHeight = 0;
    QString oSubType;
};

class TCameraCapture {
public:
    explicit TCameraCapture(std::unique_ptr<ICameraFrameSource> aSource);
    virtual ~TCameraCapture();
    TCameraCapture(const TCameraCapture &) = delete;
    TCameraCapture &operator=(const TCameraCapture &) = delete;

    ICameraFrameSource &Source() { return *fSource; }

    // Closes any open device, then opens the one with this link (case ignored when it is
    // looked up among the present devices); false for an empty link, a device not present
    // or one that fails to open.
    bool OpenDeviceSource(const QString &aDeviceSymbolicLink);
    void CloseSource();
    bool SourceOpen() const { return fOpen; }

    // Makes entry aFormatIndex of VideoFormats the device's format.
    bool SetVideoFormat(int aFormatIndex);

    const std::vector<TVideoFormat> &VideoFormats() const { return fVideoFormats; }
    const TCameraVideoFormatInfo &VideoInfo() const { return fVideoInfo; }

    // Formats below this frame rate are not offered.
    static constexpr int FMinimumFrameRate = 24;

protected:
    virtual void StopFrames() {}
    void UpdateVideoInfo();

    std::unique_ptr<ICameraFrameSource> fSource;

private:
    std::vector<TVideoFormat> fVideoFormats;
    TCameraVideoFormatInfo fVideoInfo;
    bool fOpen = false;
};

// Receives the posted hand-overs on the main thread (the capture's counterpart of a hidden
// window).
class TCameraMessageHandler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class TCameraCaptureAsync : public TCameraCapture, private ICameraFrameSink {
public:
    explicit TCameraCaptureAsync(std::unique_ptr<ICameraFrameSource> aSource);
    ~TCameraCaptureAsync() override;

    // Continuous reading for the preview. Stopping discards a frame already on its way to the
    // main thread, also when a new burst starts before it arrives.
    void StartBurst();
    void StopBurst();
    bool BurstEnabled() const;
    // Reads one frame.
    void RequestFrame();

    // The receiver clears this while it handles a frame and sets it again when done; frames
    // read in between are dropped.
    void SetListenerReady(bool aReady);
    bool ListenerReady() const;

    // Called on the main thread with each delivered frame.
    std::function<void(const QImage &)> OnFrameDataFound;

    // Frames larger than any capture device delivers are dropped before they are copied:
    // a source reporting nonsense sizes must not exhaust the memory.
    static constexpr int kMaxFrameSide = 16384;
    static constexpr qint64 kMaxFramePixels = 50'000'000;
    static bool FrameSizeAcceptable(QSize aSize);

protected:
    void StopFrames() override;

private:
    bool WantsFrame(QSize aSize) override;
    void FrameArrived(const QImage &aFrame) override;
    bool AcceptingLocked() const;
    void DeliverFrame();
    void EnsureStarted();

    TCameraMessageHandler *FMessageHandler;
    mutable std::mutex FCritSec;
    // Everything below is shared with the source's thread and guarded by FCritSec.
    bool FBurstEnabled = false;
    bool FSingleFrame = false;
    bool FListenerReady = false;
    // A burst's number: a frame taken in one burst is never delivered in a later one.
    quint64 FBurstGeneration = 0;
    struct {
        QImage oFrame;
        quint64 iGeneration = 0;
        bool bFull = false;
    } FSampleReply;
    bool FSourceRunning = false;
};
