// The all-or-nothing output file of a run: written to a hidden file beside
// its name and made whole under that name only at the commit; and the test
// whether two names lead to one file.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace console {

// A disk file written piece by piece during a run and made whole under its
// name by commit(). A failure is held, not raised, until commit(): a program
// that writes a file beside its console transcript reports it after the
// transcript.
//
// All or nothing: when the name leads to a regular file, or to nothing yet,
// the bytes go to a new temporary file beside it (a hidden, unpredictable
// name, created exclusively and readable by its owner alone); commit() gives
// it the old file's permissions less the set-user and set-group bits (0666
// less the umask for a new file) and the old owner where the system
// permits, flushes it to disk and renames it over the name. On a failure,
// or destroyed without a commit, the temporary file is removed and the old
// file is left as it was. A symbolic link is kept: the file it points to is
// the one replaced; a link that the system would not follow for the user
// (one in a sticky folder that all may write, owned by neither the user nor
// the folder's owner) is refused as a file that cannot be opened. The name
// of one of the descriptors the process was started with (/dev/stdout,
// /dev/fd/N, /proc/self/fd/N) is written through that descriptor, at its
// offset, all at the commit; one the process opened itself is refused as a
// file that cannot be opened. Anything else (a device, a pipe) is opened and written as it
// is. An existing file that may be written but not replaced (in a folder
// where the user may not create a file, or another user's file in a sticky
// folder) is written in place, as the only way to write it at all.
class OutputFile {
 public:
  explicit OutputFile(std::string name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Appends bytes; after a failure it does nothing more.
  void write(std::string_view bytes);
  // True once opening or a write has failed.
  bool failed() const { return failure_ != 0; }
  // Makes the file whole under its name; raises the WRITE(name) report
  // ("cannot open file" when it could not be created, "write error" when a
  // write, the flush or the final step failed).
  void commit();
  const std::string& name() const { return name_; }

 private:
  // The temporary file's permissions, owner, flush and rename; false on a
  // failure.
  bool finish_temp();
  // Closes the descriptor and removes the temporary file, if any.
  void discard();

  std::string name_;
  int fd_ = -1;
  int failure_ = 0;  // 0, or the ErrorCode value of the first failure
  bool committed_ = false;
  bool holds_ = false;      // a descriptor's name: the bytes wait in held_
  bool borrowed_ = false;   // fd_ is that descriptor itself, never closed here
  std::string held_;        // until the commit, after the console's own
  std::string temp_;        // the temporary file while it exists, else empty
  std::string target_;      // the regular file it replaces at commit()
  bool keeps_old_ = false;  // it replaces a file, whose mode and owner follow
  mode_t mode_ = 0;         // the mode it takes at the commit
  uid_t owner_ = 0;
  gid_t group_ = 0;
};

// Creates or replaces `name` with `bytes` (an OutputFile written and
// committed at once); raises the WRITE(name) report on failure.
void write_whole_file(const std::string& name, std::string_view bytes);

// True when `a` and `b` lead to one file: the same device and inode where
// either exists (through links, "./" and the like), the same place by
// their resolved folders where neither exists yet.
bool same_file(const std::string& a, const std::string& b);

// The folder part of `path` ("." for a bare name, "/" at the root), with
// the slashes before its last name left off; and that last name.
std::string folder_of(const std::string& path);
std::string name_in_folder(const std::string& path);

// `name` and each name its links lead to in turn, from the name given to
// the last one, which is no link (or a link that cannot be read, or the
// last of the system's limit of hops).
std::vector<std::string> names_through_links(const std::string& name);

// True when `name` leads to the regular file that standard input reads (a
// run given `< name`): a file written there would replace the run's input.
bool is_standard_input(const std::string& name);

// True when `name` is, or leads through, a link that the system would not
// follow for the user: one in a sticky folder that all may write, owned by
// neither the user nor the folder's owner (the rule OutputFile refuses
// by), for a folder whose files a program removes and writes.
bool refused_link(const std::string& name);

// Writes every byte of `bytes` on the descriptor, again after an
// interruption; false when a write fails.
bool write_all(int fd, std::string_view bytes);

// Makes SIGINT, SIGTERM and SIGHUP (those not ignored at start) remove the
// temporary files of the output files open at that moment, then end the
// process by the same signal. Once per process, before any output file.
void remove_hidden_files_on_signals();

}  // namespace console
