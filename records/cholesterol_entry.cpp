#include "records/cholesterol_entry.h"

#include "records/cholesterol_entry_format.h"

namespace quorvel {

CholesterolEntryBytes encodeCholesterolEntry(const CholesterolEntry& entry) {
  CholesterolEntryBytes bytes{};  // the spare bytes stay zero
  layout::encode(cholesterol_format::kFields, entry, bytes);
  return bytes;
}

CholesterolEntry decodeCholesterolEntry(const CholesterolEntryBytes& bytes) {
  CholesterolEntry entry;
  layout::decode(cholesterol_format::kFields, bytes, entry);
  return entry;
}

}  // namespace quorvel
