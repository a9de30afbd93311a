// A disk that fails on demand, for the SQLite store: an SQLite VFS that passes every call to the
// default one until a test makes reads fail (EIO) or writes fail (ENOSPC), as a failing or full
// disk would. Installed as SQLite's default VFS the first time it is used, so every store opened
// after that goes through it; while nothing is switched on it changes nothing.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace hunt::test {

class FaultyDisk {
public:
    /// Switches faults on or off for every file of every connection (main thread use only).
    static void FailReads(bool on) { Install().failReads_ = on; }
    static void FailWrites(bool on) { Install().failWrites_ = on; }

    /// Makes sure the VFS is the default one; Open() calls made before this are not affected.
    static FaultyDisk& Install() {
        static FaultyDisk disk;
        return disk;
    }

    /// Switches every fault off again when it goes out of scope.
    struct Reset {
        Reset() { Install(); }
        ~Reset() {
            FailReads(false);
            FailWrites(false);
        }
        Reset(const Reset&) = delete;
        Reset& operator=(const Reset&) = delete;
    };

private:
    struct File {
        sqlite3_file base;   // what SQLite sees; its methods are ours
        sqlite3_file* real;  // the default VFS's file, stored right after this struct
    };

    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        if (real_ == nullptr) throw std::runtime_error("no default SQLite VFS");
        vfs_ = *real_;
        vfs_.zName = "hunt-faulty-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        // Version 2: no memory-mapped reads, so every page read goes through xRead.
        methods_.iVersion = 2;
        methods_.xClose = [](sqlite3_file* f) {
            sqlite3_file* real = Real(f);
            return real->pMethods->xClose(real);
        };
        methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            if (Install().failReads_) {
                errno = EIO;
                return SQLITE_IOERR_READ;
            }
            return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (Install().failWrites_) {
                errno = ENOSPC;
                return SQLITE_FULL;
            }
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods_.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot register the test VFS");
    }

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        FaultyDisk& disk = *static_cast<FaultyDisk*>(vfs->pAppData);
        File* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        const int rc = disk.real_->xOpen(disk.real_, name, own->real, flags, outFlags);
        // SQLite closes a file whose methods are set even when opening failed; mirror the real one.
        own->base.pMethods = own->real->pMethods != nullptr ? &disk.methods_ : nullptr;
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::atomic<bool> failReads_{false};
    std::atomic<bool> failWrites_{false};
};

}  // namespace hunt::test
