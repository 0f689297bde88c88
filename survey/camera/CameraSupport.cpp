/*
 * Names and numbers the capture devices for display and answers questions about pixel formats. The
 * list is rebuilt from an enumeration, giving devices with the same name numbered names as they
 * come in. The format questions share one lookup in a constant table, and a code without a row
 * gets a fixed fallback answer.
 */
#include "survey/camera/CameraSupport.h"

#include <cmath>

namespace {
struct tCameraSubTypeRow {
    const char *sSubType;
    const char *sFourCC;
    const char *sDescription;
    bool bConverted; // a format the capture turns into pictures
};

// The formats the capture converts come first, in the order the conversion lists them; the
// compressed ones after them are named in the format list but never offered.
const tCameraSubTypeRow kCameraSubTypes[] = {
    {"ARGB32", "ARGB32", "32-bit RGB with alpha", true},
    {"RGB24", "RGB24", "24-bit RGB", true},
    {"RGB32", "RGB32", "32-bit RGB", true},
    {"RGB555", "RGB555", "16-bit RGB 5:5:5", true},
    {"RGB565", "RGB565", "16-bit RGB 5:6:5", true},
    {"RGB8", "RGB8", "8-bit palettised RGB", true},
    {"AYUV", "AYUV", "AYUV 4:4:4 packed, 8-bit", true},
    {"I420", "I420", "I420 4:2:0 planar, 8-bit", true},
    {"IYUV", "IYUV", "IYUV 4:2:0 planar, 8-bit", true},
    {"NV11", "NV11", "NV11 4:1:1 planar, 8-bit", true},
    {"NV12", "NV12", "NV12 4:2:0 planar, 8-bit", true},
    {"UYVY", "UYVY", "UYVY 4:2:2 packed, 8-bit", true},
    {"v216", "v216", "v216 4:2:2 packed, 16-bit", true},
    {"v410", "v410", "v410 4:4:4 packed, 10-bit", true},
    {"Y41P", "Y41P", "Y41P 4:1:1 packed, 8-bit", true},
    {"Y41T", "Y41T", "Y41T 4:1:1 packed, 8-bit", true},
    {"Y42T", "Y42T", "Y42T 4:2:2 packed, 8-bit", true},
    {"YUY2", "YUY2", "YUY2 4:2:2 packed, 8-bit", true},
    {"YV12", "YV12", "YV12 4:2:0 planar, 8-bit", true},
    {"YVYU", "YVYU", "YVYU 4:2:2 packed, 8-bit", true},
    {"MJPG", "MJPG", "Motion JPEG", false},
    {"H264", "H264", "H.264 video", false},
};

// The comparison is exact and respects case, so "yuy2" does not find the "YUY2" row. Callers must
// handle the null returned for an unknown code.
const tCameraSubTypeRow *CameraSubTypeRow(const QString &aSubType) {
    for (const tCameraSubTypeRow &r : kCameraSubTypes)
        if (aSubType == QLatin1String(r.sSubType)) return &r;
    return nullptr;
}
} // namespace

void TCameraDeviceDetailsList::PopulateList(ICameraFrameSource &aSource) { PopulateList(aSource.Devices()); }

void TCameraDeviceDetailsList::PopulateList(const std::vector<tCameraDevice> &aDevices) {
    fSeznam.clear();
    for (const tCameraDevice &d : aDevices) {
        TCameraDeviceDetails z;
        z.oExtendedDetails = d;
        z.sOriginalName = d.sFriendlyName;
        // The search covers the entries added so far and returns the latest namesake, which holds
        // the highest ordinal. For "Cam", "cam", "Cam" the unique names become "Cam (1)", "cam
        // (2)" and "Cam (3)", each keeping its own spelling.
        const int predchozi = FindDeviceByName(d.sFriendlyName);
        if (predchozi < 0) {
            z.iCount = 1;
            z.sUniqueName = d.sFriendlyName;
        } else {
            // This reference points into the vector, so it must not be used after the push_back
            // below, which may move the entries.
            TCameraDeviceDetails &p = fSeznam[size_t(predchozi)];
            z.iCount = p.iCount + 1;
            // The first of a name learns only now that it has a namesake.
            if (p.iCount == 1) p.sUniqueName = QStringLiteral("%1 (%2)").arg(p.sOriginalName).arg(1);
            z.sUniqueName = QStringLiteral("%1 (%2)").arg(d.sFriendlyName).arg(z.iCount);
        }
        fSeznam.push_back(z);
    }
}

int TCameraDeviceDetailsList::FindDeviceByName(const QString &aName) const {
    // PopulateList depends on the backward search: a forward one would keep finding ordinal 1 and
    // number the third namesake 2 again.
    for (int i = Count() - 1; i >= 0; --i)
        if (fSeznam[size_t(i)].sOriginalName.compare(aName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TCameraDeviceDetailsList::FindDeviceBySymbolicLink(const QString &aSymbolicLink) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (fSeznam[size_t(i)].oExtendedDetails.sSymbolicLink == aSymbolicLink) return i;
    return -1;
}

namespace CameraSupport {
bool IsInputSupported(const QString &aSubType) {
    const tCameraSubTypeRow *r = CameraSubTypeRow(aSubType);
    return r && r->bConverted;
}

int RoundFramesPerSecond(double aFps) {
    // NaN, infinities, zero and negative rates all become 0, the value that also stands for no
    // stated rate.
    if (!std::isfinite(aFps) || aFps <= 0) return 0;
    // The cap at one million keeps the rounded value within int. A rate of 0.4 also rounds to 0.
    return int(std::lround(std::min(aFps, 1e6)));
}

QString FourCCText(const QString &aSubType) {
    const tCameraSubTypeRow *r = CameraSubTypeRow(aSubType);
    return r ? QString::fromLatin1(r->sFourCC) : QStringLiteral("Unknown format tag.");
}

QString FormatDescription(const QString &aSubType) {
    const tCameraSubTypeRow *r = CameraSubTypeRow(aSubType);
    return r ? QString::fromLatin1(r->sDescription) : QStringLiteral("Unknown format.");
}
} // namespace CameraSupport
