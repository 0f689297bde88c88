#pragma once
// A scripted camera for the tests: devices and native formats as a test lists them, frames
// sent when the test says so (from any thread, as a real device's thread would), and an
// installer that makes the program's camera code create it instead of the system's cameras.
#include <atomic>
#include <mutex>

#include "survey/camera/CameraQtSource.h"
#include "survey/camera/CameraSupport.h"

class tFalesnaKamera final : public ICameraFrameSource {
public:
    struct tZarizeni {
        QString sOdkaz;
        QString sNazev;
        std::vector<tCameraNativeFormat> oFormaty;
    };

    explicit tFalesnaKamera(std::vector<tZarizeni> aZarizeni = {}) : fZarizeni(std::move(aZarizeni)) {}

    std::vector<tCameraDevice> Devices() override;
    bool Open(const QString &aSymbolicLink) override;
    void Close() override;
    std::vector<tCameraNativeFormat> NativeFormats() override;
    bool SetFormat(int aNativeIndex) override;
    tCameraNativeFormat CurrentFormat() override;
    void Start(ICameraFrameSink *aSink) override;
    void Stop() override;

    // Hands a frame to the running receiver as a device would; whether it was asked for.
    bool PosliSnimek(const QImage &aSnimek);
    // A frame of this size in one colour (built only when the receiver wants it).
    bool PosliSnimek(QSize aVelikost, QRgb aBarva = 0xff336699);
    // Hands a frame over without asking first, as a source that ignores the hint would.
    void PosliBezDotazu(const QImage &aSnimek);
    // Removes a device, as when it is unplugged.
    void Odpoj(const QString &aOdkaz);

    QString Otevrene() const { return fOtevrene; }
    int NastavenyFormat() const { return fFormat; }
    bool Bezi() const;
    std::atomic<int> iZahozeno{0}; // frames the receiver did not want

private:
    std::vector<tZarizeni> fZarizeni;
    QString fOtevrene;
    int fFormat = 0;
    mutable std::mutex fZamek;
    ICameraFrameSink *fPrijemce = nullptr;
};

// Makes CameraSources::Create() return fake cameras with these devices for its lifetime; the
// last created one is at hand.
class tFalesneKamery {
public:
    explicit tFalesneKamery(std::vector<tFalesnaKamera::tZarizeni> aZarizeni);
    ~tFalesneKamery();
    tFalesnaKamera *Posledni() const { return fPosledni; }
    std::vector<tFalesnaKamera::tZarizeni> oZarizeni;

private:
    tFalesnaKamera *fPosledni = nullptr;
    CameraSources::tFactory fPredchozi;
};
