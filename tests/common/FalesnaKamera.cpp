/*
 * Plays a camera from a list of devices: Open picks one by its link, Start stores the receiver,
 * and the test then pushes frames to it. fZamek guards the receiver and is held while it is
 * called, so once Stop returns no frame is still being delivered. The receiver must therefore not
 * call Start, Stop, Close or Bezi from its callbacks, as the mutex is not recursive.
 * tFalesneKamery installs a factory that makes such cameras.
 */
#include "FalesnaKamera.h"

std::vector<tCameraDevice> tFalesnaKamera::Devices() {
    std::vector<tCameraDevice> v;
    for (const tZarizeni &z : fZarizeni) v.push_back({z.sOdkaz, z.sNazev});
    return v;
}

bool tFalesnaKamera::Open(const QString &aSymbolicLink) {
    // Closing first means that a link not found leaves the camera closed, not on its former
    // device.
    Close();
    for (const tZarizeni &z : fZarizeni)
        if (z.sOdkaz == aSymbolicLink) {
            fOtevrene = aSymbolicLink;
            fFormat = 0;
            return true;
        }
    return false;
}

void tFalesnaKamera::Close() {
    Stop();
    fOtevrene.clear();
}

std::vector<tCameraNativeFormat> tFalesnaKamera::NativeFormats() {
    for (const tZarizeni &z : fZarizeni)
        if (z.sOdkaz == fOtevrene) return z.oFormaty;
    return {};
}

bool tFalesnaKamera::SetFormat(int aNativeIndex) {
    const std::vector<tCameraNativeFormat> f = NativeFormats();
    // With two formats only 0 and 1 pass; a refused index keeps the former choice.
    if (aNativeIndex < 0 || aNativeIndex >= int(f.size())) return false;
    fFormat = aNativeIndex;
    return true;
}

tCameraNativeFormat tFalesnaKamera::CurrentFormat() {
    const std::vector<tCameraNativeFormat> f = NativeFormats();
    return fFormat < int(f.size()) ? f[size_t(fFormat)] : tCameraNativeFormat();
}

void tFalesnaKamera::Start(ICameraFrameSink *aSink) {
    std::lock_guard<std::mutex> z(fZamek);
    if (!fOtevrene.isEmpty()) fPrijemce = aSink;
}

void tFalesnaKamera::Stop() {
    std::lock_guard<std::mutex> z(fZamek);
    fPrijemce = nullptr;
}

bool tFalesnaKamera::Bezi() const {
    std::lock_guard<std::mutex> z(fZamek);
    return fPrijemce != nullptr;
}

bool tFalesnaKamera::PosliSnimek(const QImage &aSnimek) {
    std::lock_guard<std::mutex> z(fZamek);
    if (!fPrijemce || !fPrijemce->WantsFrame(aSnimek.size())) {
        ++iZahozeno;
        return false;
    }
    fPrijemce->FrameArrived(aSnimek);
    return true;
}

bool tFalesnaKamera::PosliSnimek(QSize aVelikost, QRgb aBarva) {
    std::lock_guard<std::mutex> z(fZamek);
    if (!fPrijemce || !fPrijemce->WantsFrame(aVelikost)) {
        ++iZahozeno;
        return false;
    }
    QImage snimek(aVelikost, QImage::Format_RGB32);
    snimek.fill(aBarva);
    fPrijemce->FrameArrived(snimek);
    return true;
}

void tFalesnaKamera::PosliBezDotazu(const QImage &aSnimek) {
    std::lock_guard<std::mutex> z(fZamek);
    if (fPrijemce) fPrijemce->FrameArrived(aSnimek);
}

void tFalesnaKamera::Odpoj(const QString &aOdkaz) {
    // Only the list changes: an open device keeps its receiver, but NativeFormats then comes back
    // empty.
    std::erase_if(fZarizeni, [&](const tZarizeni &z) { return z.sOdkaz == aOdkaz; });
}

tFalesneKamery::tFalesneKamery(std::vector<tFalesnaKamera::tZarizeni> aZarizeni) : oZarizeni(std::move(aZarizeni)) {
    fPredchozi = CameraSources::SetFactory([this] {
        auto k = std::make_unique<tFalesnaKamera>(oZarizeni);
        // The caller owns the camera, so this pointer is good only while the caller keeps it.
        fPosledni = k.get();
        return std::unique_ptr<ICameraFrameSource>(std::move(k));
    });
}

tFalesneKamery::~tFalesneKamery() { CameraSources::SetFactory(std::move(fPredchozi)); }
