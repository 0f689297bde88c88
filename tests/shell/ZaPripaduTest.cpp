// A call a case queued for the dialog it was about to open (and that never opened, the case
// having failed before) goes with the case: the next case never runs it. The two inner cases
// run in a test program of their own, one after the other in one process, as the cases of a
// shard do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// What the call left behind did, if it ran: it closes whatever dialog the next case shows.
bool gProbehlo = false;

constexpr char kUvnitr[] = "HORTANA_ZAPRIPADU_UVNITR";

// The case that queues its answer and ends before its dialog opens.
TEST(ZaPripadu, InnerCaseQueuesAnAnswerItNeverUses) {
    if (!qEnvironmentVariableIsSet(kUvnitr)) GTEST_SKIP() << "run by NextCaseNeverRunsWhatTheCaseBeforeLeftQueued";
    int ctenych = 0;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&ctenych] {
        gProbehlo = true;
        ++ctenych;
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) d->reject();
    });
}

// The next case: its own dialog, answered by itself, and nothing of the case before.
TEST(ZaPripadu, InnerCaseAfterIt) {
    if (!qEnvironmentVariableIsSet(kUvnitr)) GTEST_SKIP() << "run by NextCaseNeverRunsWhatTheCaseBeforeLeftQueued";
    QDialog d;
    d.setWindowTitle(QStringLiteral("Dialog dalšího případu"));
    bool prijat = false;
    QObject odpoved;
    QTimer::singleShot(0, &odpoved, [&] {
        Cekani::Obehni();
        d.accept();
    });
    prijat = d.exec() == QDialog::Accepted;
    EXPECT_TRUE(prijat) << "the dialog was answered by a call the case before left queued";
    Cekani::Obehni();
    EXPECT_FALSE(gProbehlo) << "a call the case before queued ran in this case";
}

TEST(ZaPripadu, NextCaseNeverRunsWhatTheCaseBeforeLeftQueued) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kUvnitr), QStringLiteral("1"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ZaPripadu.InnerCaseQueuesAnAnswerItNeverUses:ZaPripadu.InnerCaseAfterIt")});
    ASSERT_TRUE(p.waitForStarted(Cekani::kMez));
    ASSERT_TRUE(Cekani::Dockej([&] { return p.state() == QProcess::NotRunning; }));
    const QString vystup = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("[       OK ] ZaPripadu.InnerCaseAfterIt"))) << vystup.toStdString();
}

}  // namespace
