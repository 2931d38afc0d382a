#include "records/weight_record_entry.h"

#include "records/weight_record_entry_format.h"

namespace quorvel {

namespace {

// The entry with its note as a text of `width` bytes: cut, or padded with blanks.
WeightRecordEntry withNoteWidth(const WeightRecordEntry& entry, std::size_t width) {
  WeightRecordEntry out = entry;
  out.note = FixedText(width);
  out.note.assign(entry.note.raw());
  return out;
}

}  // namespace

WeightRecordEntryBytes encodeWeightRecordEntry(const WeightRecordEntry& entry) {
  WeightRecordEntryBytes bytes{};
  layout::encode(weight_record_format::kFields, withNoteWidth(entry, kWeightNoteWidth), bytes);
  return bytes;
}

WeightRecordEntry decodeWeightRecordEntry(const WeightRecordEntryBytes& bytes) {
  WeightRecordEntry entry;
  layout::decode(weight_record_format::kFields, bytes, entry);
  return entry;
}

DemoWeightEntryBytes encodeDemoWeightEntry(const WeightRecordEntry& entry) {
  DemoWeightEntryBytes bytes{};
  layout::encode(weight_record_format::kFields, withNoteWidth(entry, kDemoWeightNoteWidth), bytes);
  return bytes;
}

WeightRecordEntry decodeDemoWeightEntry(const DemoWeightEntryBytes& bytes) {
  WeightRecordEntry entry = withNoteWidth(BlankWeightRecordEntry, kDemoWeightNoteWidth);
  layout::decode(weight_record_format::kFields, bytes, entry);
  return withNoteWidth(entry, kWeightNoteWidth);
}

}  // namespace quorvel
