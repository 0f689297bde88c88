#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <thread>

#include "shell/JednaInstance.h"
#include "common/Cekani.h"

namespace {
QString UnikatniNazev() { return QStringLiteral("hortana-test-") + QUuid::createUuid().toString(QUuid::Id128); }

// Runs the sender in its own thread, as a second program would, while this thread's event
// loop serves the receiver until the sender has its answer (or has given up by its own limits).
bool PosliAObsluz(const std::function<bool()> &odesilatel) {
    std::atomic<int> vysledek{-1};
    std::thread t([&] { vysledek = odesilatel() ? 1 : 0; });
    while (vysledek < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    t.join();
    return vysledek == 1;
}

TEST(JednaInstance, MessageData) {
    const QStringList dva = {"a.prj", "b c.prj"};  // 5 and 7 characters
    const QByteArray d = ZakodujParametry(dva);
    EXPECT_EQ(d.size(), 30);  // 15 code units: 5, zero, 7, zero, zero
    EXPECT_EQ(d.mid(10, 2), QByteArray(2, '\0'));
    EXPECT_EQ(d.right(4), QByteArray(4, '\0'));
    EXPECT_EQ(DekodujParametry(d), dva);
    EXPECT_EQ(ZakodujParametry({}), QByteArray(2, '\0'));
    EXPECT_TRUE(DekodujParametry(QByteArray(2, '\0')).isEmpty());
    const QStringList cesky = {"Zahrada u lípy.prj", "-D", "/data/Žluťoučký"};
    EXPECT_EQ(DekodujParametry(ZakodujParametry(cesky)), cesky);
    EXPECT_EQ(DekodujParametry(QByteArray("a\0b\0", 4)), QStringList());  // no final zero: nothing complete
}

TEST(JednaInstance, HandOffWhenReady) {
    const QString nazev = UnikatniNazev();
    tPrijemParametru prijem;
    QList<QStringList> prijate;
    QObject::connect(&prijem, &tPrijemParametru::Prijato, [&](const QStringList &p) { prijate << p; });
    ASSERT_TRUE(prijem.Spust(nazev));
    EXPECT_TRUE(PosliAObsluz([&] { return FindInstanceWindow(nazev); }));
    EXPECT_FALSE(FindInstanceWindow(UnikatniNazev()));
    EXPECT_FALSE(FindInstanceWindow(QString()));

    // not yet fully started: answered 0, ignored
    EXPECT_FALSE(PosliAObsluz([&] { return SendCommandLine(nazev, kZnackaPredani, {"a.prj"}); }));
    EXPECT_TRUE(prijate.isEmpty());

    prijem.NastavPripraveno(true);
    EXPECT_FALSE(PosliAObsluz([&] { return SendCommandLine(nazev, 0x12345678, {"a.prj"}); }));
    EXPECT_TRUE(prijate.isEmpty());
    EXPECT_TRUE(PosliAObsluz([&] { return SendCommandLine(nazev, kZnackaPredani, {"a.prj", "b c.prj"}); }));
    EXPECT_TRUE(PosliAObsluz([&] { return SendCommandLine(nazev, kZnackaPredani, {}); }));
    ASSERT_EQ(prijate.size(), 2);
    EXPECT_EQ(prijate[0], QStringList({"a.prj", "b c.prj"}));
    EXPECT_EQ(prijate[1], QStringList());
}

TEST(JednaInstance, OversizedMessageIsRefused) {
    const QString nazev = UnikatniNazev();
    tPrijemParametru prijem;
    prijem.NastavPripraveno(true);
    bool prijato = false;
    QObject::connect(&prijem, &tPrijemParametru::Prijato, [&] { prijato = true; });
    ASSERT_TRUE(prijem.Spust(nazev));
    const bool odpoved1 = PosliAObsluz([&] {
        QLocalSocket s;
        s.connectToServer(nazev);
        if (!s.waitForConnected(Cekani::kMez)) return false;
        const uint32_t hlavicka[2] = {kZnackaPredani, 0x7FFFFFF0u};  // far more than a command line
        s.write(reinterpret_cast<const char *>(hlavicka), 8);
        s.waitForBytesWritten(Cekani::kMez);
        while (s.bytesAvailable() < 4 && s.waitForReadyRead(Cekani::kMez)) {
        }
        int32_t a = -1;
        s.read(reinterpret_cast<char *>(&a), 4);
        return a == 0;
    });
    EXPECT_TRUE(odpoved1);
    EXPECT_FALSE(prijato);
}

TEST(JednaInstance, SecondStartForwardsAndEnds) {
    QTemporaryDir dir;
    const QString zamek = dir.filePath("hortana.lock");
    // another running program holds the lock
    QLockFile cizi(zamek);
    ASSERT_TRUE(cizi.tryLock(0));
    const QString nazev = UnikatniNazev();
    tPrijemParametru prijem;
    prijem.NastavPripraveno(true);
    QStringList prijate;
    QObject::connect(&prijem, &tPrijemParametru::Prijato, [&](const QStringList &p) { prijate = p; });
    ASSERT_TRUE(prijem.Spust(nazev));
    const bool jedina = !PosliAObsluz([&] { return !NoOtherInstance(true, zamek, nazev, {"projekt.prj"}); });
    EXPECT_FALSE(jedina);
    EXPECT_EQ(prijate, QStringList({"projekt.prj"}));
    // without a receiver the second start still ends
    EXPECT_FALSE(NoOtherInstance(true, zamek, UnikatniNazev(), {"x"}));
    // once the first program is gone the lock is free
    cizi.unlock();
    EXPECT_TRUE(NoOtherInstance(false, zamek, nazev, {}));
    EXPECT_TRUE(NoOtherInstance(false, zamek, nazev, {}));  // this process holds it now
    QLockFile dalsi(zamek);
    EXPECT_FALSE(dalsi.tryLock(0));
}
} // namespace
