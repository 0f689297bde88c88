#pragma once
// The capture devices and the frame-source interface behind the camera. A frame source is
// whatever delivers pictures: the system's cameras through Qt Multimedia in the program, a
// scripted source in the tests. Everything above it speaks only this interface.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// One capture device as the source enumerates it.
struct tCameraDevice {
    QString sSymbolicLink; // the device's stable identifier
    QString sFriendlyName; // the name the device gives itself
};

// One native format of the open device, as the source reports it.
struct tCameraNativeFormat {
    int iWidth = 0;
    int iHeight = 0;
    double dFramesPerSecond = 0; // 0 when the device states none
    QString sSubType;            // four-character code of the pixel format: "YUY2", "NV12", "MJPG", ...
};

// Receives the frames of a running source. Both calls may come from any thread.
class ICameraFrameSink {
public:
    virtual ~ICameraFrameSink() = default;
    // Whether a frame of this size would be taken now: lets a source skip converting frames
    // that would be dropped anyway.
    virtual bool WantsFrame(QSize aSize) = 0;
    virtual void FrameArrived(const QImage &aFrame) = 0;
};

class ICameraFrameSource {
public:
    virtual ~ICameraFrameSource() = default;
    virtual std::vector<tCameraDevice> Devices() = 0;
    // Opens the device with this link; false when it is not present or fails.
    virtual bool Open(const QString &aSymbolicLink) = 0;
    virtual void Close() = 0;
    // The native formats of the open device, in the device's own order.
    virtual std::vector<tCameraNativeFormat> NativeFormats() = 0;
    virtual bool SetFormat(int aNativeIndex) = 0;
    virtual tCameraNativeFormat CurrentFormat() = 0;
    // Frames flow to the sink until Stop or Close; after Stop returns, the sink is not
    // called any more.
    virtual void Start(ICameraFrameSink *aSink) = 0;
    virtual void Stop() = 0;
};

// One device of the list shown to the user.
struct TCameraDeviceDetails {
    tCameraDevice oExtendedDetails;
    QString sOriginalName;
    // The friendly name, or "name (n)" when several devices share it.
    QString sUniqueName;
    int iCount = 1; // ordinal among the devices of the same name, from 1
};

class TCameraDeviceDetailsList {
public:
    // Empties the list and fills it from the source's devices in their order.
    void PopulateList(ICameraFrameSource &aSource);
    // Builds the list from devices already enumerated.
    void PopulateList(const std::vector<tCameraDevice> &aDevices);
    // Index of the last entry of this name (case ignored), or -1.
    int FindDeviceByName(const QString &aName) const;
    // Index of the last entry with exactly this link, or -1.
    int FindDeviceBySymbolicLink(const QString &aSymbolicLink) const;

    int Count() const { return int(fSeznam.size()); }
    const TCameraDeviceDetails &operator[](int i) const { return fSeznam[size_t(i)]; }

private:
    std::vector<TCameraDeviceDetails> fSeznam;
};

namespace CameraSupport {
// The pixel formats the capture converts: every other one (compressed streams such as MJPG
// or H.264) is not offered.
bool IsInputSupported(const QString &aSubType);
// Frame rate rounded to the nearest whole number (29.97 counts as 30).
int RoundFramesPerSecond(double aFps);
// The format's four-character-code text, or "Unknown format tag." for a format not known.
QString FourCCText(const QString &aSubType);
// A short description of the pixel format, or "Unknown format.".
QString FormatDescription(const QString &aSubType);
} // namespace CameraSupport
