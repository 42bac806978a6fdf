#pragma once
// The fields of a record of each main-section list, in the order the builder writes them and
// every reader finds them, and the number of strings per record that follows from them. The
// runtime's steps and the builder's record writers both name fields only through these.

namespace setup {

namespace field {
namespace registry_value_ref {
enum : int { RootCode, KeyPath, ValueName, DefaultText, FieldCount };
}
namespace registry_entry {
enum : int { RootCode, Key, ValueName, ValueData, ValueKind, Overwrite, RemoveAtUninstall, FieldCount };
}
namespace registry_deletion {
enum : int { RootCode, Key, ValueName, FieldCount };
}
namespace font {
enum : int { Name, File, FieldCount };
}
namespace shortcut {
enum : int { Kind, Name, Target, Arguments, Description, IconFile, IconIndex, WorkingFolder, FieldCount };
}
namespace file {
enum : int { Destination, ExistingFileMode, FileTime, RecordForUninstall, FieldCount };
}
namespace run {
// The note is for the packager; the runtime never reads it.
enum : int { Note, Program, Parameters, Show, Stage, Wait, FieldCount };
}  // namespace run
namespace ini {
enum : int { File, Section, Key, Value, Overwrite, RemoveAtUninstall, FieldCount };
}
namespace deletion {
enum : int { Kind, Path, FieldCount };
}
namespace server {
enum : int { File, UnregisterAtUninstall, FieldCount };
}
namespace language {
enum : int { Name, Identifier, FieldCount };
}
}  // namespace field

// Strings per record of each list, in reading order after the settings.
namespace record {
inline constexpr int RegistryValueRefs = field::registry_value_ref::FieldCount;
inline constexpr int RegistryEntries = field::registry_entry::FieldCount;
inline constexpr int UninstallRegistryDeletions = field::registry_deletion::FieldCount;
inline constexpr int FontEntries = field::font::FieldCount;
inline constexpr int ShortcutEntries = field::shortcut::FieldCount;
inline constexpr int FileEntries = field::file::FieldCount;
inline constexpr int RunEntries = field::run::FieldCount;
inline constexpr int IniEntries = field::ini::FieldCount;
inline constexpr int UninstallDeletions = field::deletion::FieldCount;
inline constexpr int ServerRegistrations = field::server::FieldCount;
inline constexpr int LanguageList = field::language::FieldCount;
}  // namespace record

}  // namespace setup
