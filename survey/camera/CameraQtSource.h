#pragma once
// The system's cameras through Qt Multimedia. Only present devices are listed; with none the
// list is empty and nothing opens.
#include <functional>
#include <memory>

#include "survey/camera/CameraSupport.h"

class tCameraQtSource final : public ICameraFrameSource {
public:
    tCameraQtSource();
    ~tCameraQtSource() override;

    std::vector<tCameraDevice> Devices() override;
    bool Open(const QString &aSymbolicLink) override;
    void Close() override;
    std::vector<tCameraNativeFormat> NativeFormats() override;
    bool SetFormat(int aNativeIndex) override;
    tCameraNativeFormat CurrentFormat() override;
    void Start(ICameraFrameSink *aSink) override;
    void Stop() override;

private:
    struct tStav;
    std::unique_ptr<tStav> d;
};

namespace CameraSources {
using tFactory = std::function<std::unique_ptr<ICameraFrameSource>()>;
// A new source of the kind now installed: the system's cameras unless a test installed
// another.
std::unique_ptr<ICameraFrameSource> Create();
// Installs a factory (an empty one puts back the system's cameras); returns the previous one.
tFactory SetFactory(tFactory aFactory);
} // namespace CameraSources
