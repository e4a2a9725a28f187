/*
 * The helpers wrap the streams that Read and Write give for a name. The reader and writer
 * factories pass the stream on to the object they return, while the byte and text helpers close it
 * before they return. Move, Delete, Exists and List only throw here, so CopyTo and DeleteAll
 * depend on a file system that supplies its own.
 */
#include "persistence/files/FileSystem.h"

#include <stdexcept>

#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/files/StreamExtensions.h"
#include "persistence/files/TextWriter.h"

namespace Common::IO::FileSystem {

using namespace Torvane::Persistence;

namespace {
[[noreturn]] void NotImplemented() { throw std::logic_error("The method or operation is not implemented."); }

// Closes the stream when the scope ends, also on failure.
struct Closing {
  Stream& stream;
  bool closed = false;
  void Close() {
    // Set before Dispose, so that a Dispose that throws is not repeated by the destructor and its
    // error reaches the caller.
    closed = true;
    stream.Dispose();
  }
  ~Closing() {
    if (closed) return;
    // An exception that left a destructor during unwinding would end the program.
    try {
      stream.Dispose();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the failure that unwinds goes on
    }
  }
};
}  // namespace

void FileSystem::Move(const std::string&, const std::string&) { NotImplemented(); }
void FileSystem::Delete(const std::string&) { NotImplemented(); }
bool FileSystem::Exists(const std::string&) { NotImplemented(); }
const std::vector<std::string>& FileSystem::List() { NotImplemented(); }
void FileSystem::Sync(const std::string&) {}

std::unique_ptr<Torvane::Persistence::TextReader> FileSystem::TextReader(const std::string& name) {
  auto stream = Read(name);
  // A null stream becomes a null reader, which the caller has to test for.
  if (!stream) return nullptr;
  return std::make_unique<Torvane::Persistence::TextReader>(std::move(stream));
}

std::unique_ptr<Torvane::Persistence::TextWriter> FileSystem::TextWriter(const std::string& name) {
  return std::make_unique<Torvane::Persistence::TextWriter>(Write(name));
}

std::unique_ptr<BinaryDataReader> FileSystem::BinaryReader(const std::string& name) {
  auto stream = Read(name);
  if (!stream) return nullptr;
  return std::make_unique<BinaryDataReader>(std::move(stream));
}

std::unique_ptr<BinaryDataWriter> FileSystem::BinaryWriter(const std::string& name) {
  return std::make_unique<BinaryDataWriter>(Write(name));
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadBytes(const std::string& name, std::size_t limit) {
  auto stream = Read(name);
  if (!stream) return std::nullopt;
  Closing closing{*stream};
  auto bytes = StreamExtensions::ReadBytes(*stream, limit);
  closing.Close();
  return bytes;
}

std::optional<std::string> FileSystem::ReadString(const std::string& name) {
  auto stream = Read(name);
  if (!stream) return std::nullopt;
  Closing closing{*stream};
  auto text = StreamExtensions::ReadString(*stream, true);
  closing.Close();
  return text;
}

void FileSystem::WriteString(const std::string& name, std::string_view content) {
  auto stream = Write(name);
  Closing closing{*stream};
  StreamExtensions::WriteString(*stream, content);
  // The explicit Close lets a late failure reach the caller: a FileStream still holds a text of
  // under 512 bytes in its buffer, so the disk is first written here.
  closing.Close();
}

void FileSystem::WriteBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
  auto stream = Write(name);
  Closing closing{*stream};
  StreamExtensions::WriteBytes(*stream, bytes);
  closing.Close();
}

// Only the target stream is closed; `source` stays open and belongs to the caller, as in CopyTo,
// which closes it itself.
void FileSystem::WriteStream(const std::string& name, Stream& source) {
  auto stream = Write(name);
  Closing closing{*stream};
  StreamExtensions::CopyTo(source, *stream);
  closing.Close();
}

void FileSystem::CopyTo(FileSystem& target) {
  for (const std::string& name : List()) {
    auto source = Read(name);
    // A listed name that gives no stream is skipped, and the target keeps what it had under that
    // name.
    if (!source) continue;
    Closing closing{*source};
    target.WriteStream(name, *source);
    closing.Close();
  }
}

void FileSystem::DeleteAll() {
  // List returns a reference, so the names are copied first; a Delete that changes the list would
  // otherwise disturb the loop over it.
  const std::vector<std::string> names = List();
  for (const std::string& name : names) Delete(name);
}

}  // namespace Common::IO::FileSystem
