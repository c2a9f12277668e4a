// SPDX-License-Identifier: GPL-3.0-or-later
// What a test of the real platform reads back of what the program said:
// the messages the program's own handler passes on, and what reached this
// process's standard output and error.
#pragma once

#include "desktop/qt_platform.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tallowby::testing {

// The messages that the program's handler passes on, and QtTest's own handler.
inline QStringList passedOn;
inline QtMessageHandler testlibHandler = nullptr;
inline void recordPassedOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    passedOn << message;
    testlibHandler(type, context, message);
}
// Once, before the first case: what the program's handler passes on is
// recorded in passedOn, then printed as QtTest prints it.
inline void recordWhatIsPassedOn() {
    testlibHandler = qInstallMessageHandler(recordPassedOn);
    quietenHandledConditions();
}

// Standard output or error of this process (file descriptors 1 and 2),
// caught into files while alive.
class CaughtOutput {
  public:
    explicit CaughtOutput(std::initializer_list<int> fds = {1, 2}) {
        for (int fd : fds) {
            Stream& s = streams_.emplace_back();
            s.fd = fd;
            s.file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/tallowby-out-XXXXXX");
            s.file->open();
            std::fflush(nullptr);
            s.saved = dup(fd);
            dup2(s.file->handle(), fd);
        }
    }
    ~CaughtOutput() { restore(); }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;
    QByteArray text() {
        restore();
        QByteArray all;
        for (Stream& s : streams_) {
            s.file->seek(0);
            all += s.file->readAll();
        }
        return all;
    }

  private:
    void restore() {
        std::fflush(nullptr);
        for (Stream& s : streams_) {
            if (s.saved < 0) continue;
            dup2(s.saved, s.fd);
            close(s.saved);
            s.saved = -1;
        }
    }
    struct Stream {
        int fd = -1;
        std::unique_ptr<QTemporaryFile> file;
        int saved = -1;
    };
    std::vector<Stream> streams_;
};

} // namespace tallowby::testing
