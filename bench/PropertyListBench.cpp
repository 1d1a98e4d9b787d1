// Cost of reading a property list of many keys into engine objects: the whole
// path a file of the data folder or a resource takes once its bytes are read
// (parsing, then the dictionary built key by key). The argument is the number
// of keys of the root dictionary, each with a short decimal string.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"

namespace {

// <key>key-000000</key><string>0</string> … in an XML property list.
roost::FileData xmlOfKeys(int keys) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  char entry[64];
  for (int i = 0; i < keys; ++i) {
    std::snprintf(entry, sizeof entry, "<key>key-%06d</key><string>%d</string>\n", i, i);
    text += entry;
  }
  text += "</dict>\n</plist>\n";
  return roost::FileData(text.begin(), text.end());
}

void BM_ReadXmlDictionary(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const roost::FileData bytes = xmlOfKeys(keys);
  for (auto _ : state) {
    roost::AutoreleasePool pool;
    const roost::Dictionary* read = roost::PropertyList::dictionaryFromData(bytes);
    if (static_cast<int>(read->count()) != keys) state.SkipWithError("keys were lost");
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * keys);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadXmlDictionary)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
