// The camera beneath the photo dialog, driven by a scripted source: device names, the formats
// offered, and the hand-over of frames to the main thread (one waiting at most, none after a
// burst is stopped, nonsense sizes dropped), also with frames sent from another thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

#include "common/FalesnaKamera.h"
#include "survey/camera/CameraCapture.h"

namespace {
tCameraNativeFormat NativniFormat(int w, int h, double fps, const char *typ) {
    return {w, h, fps, QString::fromLatin1(typ)};
}

std::vector<tFalesnaKamera::tZarizeni> JednaKamera() {
    return {{QStringLiteral("usb-1"), QStringLiteral("Cam"),
             {NativniFormat(640, 480, 30, "YUY2"), NativniFormat(1920, 1080, 30, "NV12")}}};
}

// A capture over a fake camera with its device open and the receiver ready.
struct tKameraVTestu {
    tFalesnaKamera *pKamera;
    TCameraCaptureAsync oZachyt;
    std::vector<QImage> oDoruceno;
    explicit tKameraVTestu(std::vector<tFalesnaKamera::tZarizeni> z = JednaKamera())
        : pKamera(new tFalesnaKamera(std::move(z))), oZachyt(std::unique_ptr<ICameraFrameSource>(pKamera)) {
        oZachyt.OnFrameDataFound = [this](const QImage &s) { oDoruceno.push_back(s); };
        EXPECT_TRUE(oZachyt.OpenDeviceSource(QStringLiteral("usb-1")));
        oZachyt.SetListenerReady(true);
    }
};

void ZpracujUdalosti() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
} // namespace

TEST(CameraDevices, UniqueNames) {
    struct Pripad {
        std::vector<const char *> nazvy;
        std::vector<const char *> zobrazene;
    } pripady[] = {
        {{"Cam"}, {"Cam"}},
        {{"Cam", "Cam"}, {"Cam (1)", "Cam (2)"}},
        {{"Cam", "Other", "cam", "CAM"}, {"Cam (1)", "Other", "cam (2)", "CAM (3)"}},
        {{}, {}},
    };
    for (const Pripad &p : pripady) {
        std::vector<tCameraDevice> zarizeni;
        for (size_t i = 0; i < p.nazvy.size(); ++i)
            zarizeni.push_back({QStringLiteral("link-%1").arg(i), QString::fromLatin1(p.nazvy[i])});
        TCameraDeviceDetailsList seznam;
        seznam.PopulateList(zarizeni);
        ASSERT_EQ(seznam.Count(), int(p.zobrazene.size()));
        for (int i = 0; i < seznam.Count(); ++i) EXPECT_EQ(seznam[i].sUniqueName, QString::fromLatin1(p.zobrazene[size_t(i)]));
    }
    TCameraDeviceDetailsList seznam;
    seznam.PopulateList({{QStringLiteral("a"), QStringLiteral("Cam")}, {QStringLiteral("b"), QStringLiteral("cam")}});
    EXPECT_EQ(seznam.FindDeviceByName(QStringLiteral("CAM")), 1);
    EXPECT_EQ(seznam.FindDeviceByName(QStringLiteral("Camera")), -1);
    EXPECT_EQ(seznam.FindDeviceBySymbolicLink(QStringLiteral("a")), 0);
    EXPECT_EQ(seznam.FindDeviceBySymbolicLink(QStringLiteral("A")), -1);
}

TEST(CameraFormats, OfferedFormats) {
    // Native formats and the index of each that is offered (-1: left out) with its rounded rate.
    struct Pripad {
        tCameraNativeFormat f;
        bool nabidnut;
        int fps;
    } pripady[] = {
        {NativniFormat(640, 480, 29.97, "YUY2"), true, 30},   {NativniFormat(640, 480, 23.976, "NV12"), true, 24},
        {NativniFormat(640, 480, 15, "YUY2"), false, 0},      {NativniFormat(1280, 720, 23.4, "YUY2"), false, 0},
        {NativniFormat(1920, 1080, 30, "MJPG"), false, 0},    {NativniFormat(1920, 1080, 60, "H264"), false, 0},
        {NativniFormat(320, 240, 0, "RGB32"), false, 0},      {NativniFormat(320, 240, 25, "ABCD"), false, 0},
        {NativniFormat(800, 600, 24.5, "RGB24"), true, 25},
    };
    std::vector<tCameraNativeFormat> nativni;
    for (const Pripad &p : pripady) nativni.push_back(p.f);
    tKameraVTestu k({{QStringLiteral("usb-1"), QStringLiteral("Cam"), nativni}});
    const std::vector<TVideoFormat> &f = k.oZachyt.VideoFormats();
    size_t j = 0;
    for (size_t i = 0; i < std::size(pripady); ++i) {
        if (!pripady[i].nabidnut) continue;
        ASSERT_LT(j, f.size());
        EXPECT_EQ(f[j].iMediaIndex, int(i));
        EXPECT_EQ(f[j].iFramesPerSecond, pripady[i].fps);
        EXPECT_EQ(f[j].iFrameWidth, pripady[i].f.iWidth);
        EXPECT_EQ(f[j].iFrameHeigth, pripady[i].f.iHeight);
        ++j;
    }
    EXPECT_EQ(j, f.size());
    // Choosing an offered format sets the device's native format of that index.
    ASSERT_TRUE(k.oZachyt.SetVideoFormat(1));
    EXPECT_EQ(k.pKamera->NastavenyFormat(), 1);
    EXPECT_EQ(k.oZachyt.VideoInfo().iVideoHeight, 480);
    EXPECT_FALSE(k.oZachyt.SetVideoFormat(3));
    EXPECT_FALSE(k.oZachyt.SetVideoFormat(-1));

    // A device with only slow or compressed formats offers none.
    tKameraVTestu pomala({{QStringLiteral("usb-1"), QStringLiteral("Cam"),
                          {NativniFormat(640, 480, 15, "YUY2"), NativniFormat(1920, 1080, 30, "MJPG")}}});
    EXPECT_TRUE(pomala.oZachyt.VideoFormats().empty());
}

TEST(CameraFormats, OpeningFailures) {
    tKameraVTestu k;
    EXPECT_FALSE(k.oZachyt.OpenDeviceSource(QString()));
    EXPECT_FALSE(k.oZachyt.SourceOpen());
    EXPECT_TRUE(k.oZachyt.VideoFormats().empty());
    EXPECT_FALSE(k.oZachyt.OpenDeviceSource(QStringLiteral("usb-9")));
    EXPECT_FALSE(k.oZachyt.SourceOpen());
    // The link is matched without regard to case among the present devices.
    EXPECT_TRUE(k.oZachyt.OpenDeviceSource(QStringLiteral("USB-1")));
    EXPECT_EQ(k.pKamera->Otevrene(), QStringLiteral("usb-1"));
    EXPECT_EQ(k.oZachyt.VideoFormats().size(), 2u);
}

TEST(CameraFormats, FormatTexts) {
    EXPECT_EQ(CameraSupport::FourCCText(QStringLiteral("YUY2")), QStringLiteral("YUY2"));
    EXPECT_EQ(CameraSupport::FourCCText(QStringLiteral("zzzz")), QStringLiteral("Unknown format tag."));
    EXPECT_EQ(CameraSupport::FormatDescription(QString()), QStringLiteral("Unknown format."));
    EXPECT_FALSE(CameraSupport::FormatDescription(QStringLiteral("NV12")).isEmpty());
}

TEST(CameraHandOver, BurstDeliversOneFrameAtATime) {
    tKameraVTestu k;
    // Nothing flows before a burst or a request.
    EXPECT_FALSE(k.pKamera->PosliSnimek(QSize(640, 480)));
    k.oZachyt.StartBurst();
    EXPECT_TRUE(k.pKamera->PosliSnimek(QSize(640, 480), 0xff112233));
    // The first frame waits for the main thread: the next ones are dropped, not queued.
    EXPECT_FALSE(k.pKamera->PosliSnimek(QSize(640, 480), 0xff445566));
    EXPECT_FALSE(k.pKamera->PosliSnimek(QSize(640, 480), 0xff778899));
    ZpracujUdalosti();
    ASSERT_EQ(k.oDoruceno.size(), 1u);
    EXPECT_EQ(k.oDoruceno[0].pixel(3, 3), 0xff112233u);
    // A receiver that is busy takes nothing.
    k.oZachyt.SetListenerReady(false);
    EXPECT_FALSE(k.pKamera->PosliSnimek(QSize(640, 480)));
    k.oZachyt.SetListenerReady(true);
    EXPECT_TRUE(k.pKamera->PosliSnimek(QSize(640, 480)));
    ZpracujUdalosti();
    EXPECT_EQ(k.oDoruceno.size(), 2u);
}

TEST(CameraHandOver, FrameInTransitAtStopBurstIsDiscarded) {
    tKameraVTestu k;
    k.oZachyt.StartBurst();
    ASSERT_TRUE(k.pKamera->PosliSnimek(QSize(64, 48)));
    k.oZachyt.StopBurst();
    ZpracujUdalosti();
    EXPECT_TRUE(k.oDoruceno.empty());
    // Nor when a new burst starts before it arrives: that one begins with a fresh frame.
    k.oZachyt.StartBurst();
    ASSERT_TRUE(k.pKamera->PosliSnimek(QSize(64, 48), 0xffff0000));
    k.oZachyt.StopBurst();
    k.oZachyt.StartBurst();
    ZpracujUdalosti();
    EXPECT_TRUE(k.oDoruceno.empty());
    ASSERT_TRUE(k.pKamera->PosliSnimek(QSize(64, 48), 0xff00ff00));
    ZpracujUdalosti();
    ASSERT_EQ(k.oDoruceno.size(), 1u);
    EXPECT_EQ(k.oDoruceno[0].pixel(0, 0), 0xff00ff00u);
}

TEST(CameraHandOver, SingleFrameRequest) {
    tKameraVTestu k;
    k.oZachyt.RequestFrame();
    EXPECT_TRUE(k.pKamera->PosliSnimek(QSize(64, 48)));
    ZpracujUdalosti();
    EXPECT_EQ(k.oDoruceno.size(), 1u);
    // One request, one frame.
    EXPECT_FALSE(k.pKamera->PosliSnimek(QSize(64, 48)));
}

TEST(CameraHandOver, NonsenseFrameSizesAreDropped) {
    tKameraVTestu k;
    k.oZachyt.StartBurst();
    for (QSize s : {QSize(0, 0), QSize(20000, 20000), QSize(640, 0), QSize(-5, 480), QSize(16385, 10)})
        EXPECT_FALSE(k.pKamera->PosliSnimek(s)) << s.width() << "x" << s.height();
    // A source that does not ask first: the frame is checked again on arrival. The huge one is
    // never written to, so it costs address space only.
    k.pKamera->PosliBezDotazu(QImage());
    k.pKamera->PosliBezDotazu(QImage(20000, 20000, QImage::Format_RGB32));
    ZpracujUdalosti();
    EXPECT_TRUE(k.oDoruceno.empty());
    // The slot is still free for a sound frame.
    EXPECT_TRUE(k.pKamera->PosliSnimek(QSize(16384, 2)));
    ZpracujUdalosti();
    EXPECT_EQ(k.oDoruceno.size(), 1u);
}

TEST(CameraHandOver, ClosingStopsTheSource) {
    tKameraVTestu k;
    k.oZachyt.StartBurst();
    EXPECT_TRUE(k.pKamera->Bezi());
    ASSERT_TRUE(k.pKamera->PosliSnimek(QSize(64, 48)));
    k.oZachyt.CloseSource();
    EXPECT_FALSE(k.pKamera->Bezi());
    ZpracujUdalosti();
    EXPECT_TRUE(k.oDoruceno.empty());
}

TEST(CameraHandOver, WorkerThreadNeverDeliversAfterStopBurst) {
    tKameraVTestu k;
    bool bezi = false;
    int poStopu = 0;
    int doruceno = 0;
    k.oZachyt.OnFrameDataFound = [&](const QImage &) {
        ++doruceno;
        if (!bezi) ++poStopu;
    };
    std::atomic<bool> hotovo{false};
    std::atomic<int> odeslano{0};
    std::atomic<int> cykly{0};
    // The source sends a hundred frames for each burst the main thread starts, so the frames
    // meet many starts and stops whatever the machine's load.
    std::thread zdroj([&] {
        for (int i = 0; i < 10000; ++i) {
            while (cykly.load() < i / 100) std::this_thread::yield();
            k.pKamera->PosliSnimek(QSize(8, 8), 0xff000000u | uint(i));
            ++odeslano;
        }
        hotovo = true;
    });
    while (!hotovo) {
        // A burst lasts while about half of its frames come, then stops with the rest on their way.
        k.oZachyt.StartBurst();
        bezi = true;
        const int cil = cykly.load() * 100 + 50;
        while (!hotovo && odeslano.load() < cil) QCoreApplication::processEvents();
        k.oZachyt.StopBurst();
        bezi = false;
        for (int j = 0; j < 3; ++j) QCoreApplication::processEvents();
        ++cykly;
    }
    zdroj.join();
    k.oZachyt.StopBurst();
    bezi = false;
    ZpracujUdalosti();
    EXPECT_EQ(poStopu, 0);
    EXPECT_GE(cykly.load(), 99);
    EXPECT_GT(doruceno, 0);
}
