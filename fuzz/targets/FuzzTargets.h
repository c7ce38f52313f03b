#pragma once

#include <cstddef>
#include <cstdint>

// Each takes bytes from outside as they would arrive (an answer body, a file) and runs them through
// the client's decoder. Bad input must end in an error result, never a crash or a sanitizer report.
// All return 0, as libFuzzer wants.
int FuzzJson(const uint8_t* data, size_t size);
int FuzzPlainEnvelope(const uint8_t* data, size_t size);
int FuzzAesEnvelope(const uint8_t* data, size_t size);
int FuzzRsaEnvelope(const uint8_t* data, size_t size);
int FuzzApiRecords(const uint8_t* data, size_t size);
int FuzzSaveFile(const uint8_t* data, size_t size);
int FuzzBundleList(const uint8_t* data, size_t size);
int FuzzBundle(const uint8_t* data, size_t size);
int FuzzTemplate(const uint8_t* data, size_t size);
int FuzzMasterData(const uint8_t* data, size_t size);
int FuzzBattleRecord(const uint8_t* data, size_t size);
int FuzzSettings(const uint8_t* data, size_t size);
int FuzzFormat(const uint8_t* data, size_t size);
int FuzzDate(const uint8_t* data, size_t size);
