#pragma once
// What several benchmarks need besides their measuring: a copy of the sample data to work on
// and the median of the runs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <vector>

namespace Benchmark {

// The folder z copied into kam with everything below it.
inline void Kopiruj(const QString &z, const QString &kam) {
    QDir().mkpath(kam);
    for (const QFileInfo &fi : QDir(z).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) Kopiruj(fi.filePath(), kam + "/" + fi.fileName());
        else QFile::copy(fi.filePath(), kam + "/" + fi.fileName());
    }
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace Benchmark
