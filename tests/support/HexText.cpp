#include "HexText.h"

#include <cstdio>

namespace hextest {

std::string Record(int type, int address, const std::string& data) {
  std::string bytes;
  bytes += static_cast<char>(data.size());
  bytes += static_cast<char>(address >> 8);
  bytes += static_cast<char>(address);
  bytes += static_cast<char>(type);
  bytes += data;
  unsigned sum = 0;
  for (const char b : bytes)
    sum += static_cast<unsigned char>(b);
  bytes += static_cast<char>(-sum);
  std::string record = ":";
  for (const char b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(b));
    record += hex;
  }
  return record;
}

std::string Firmware(const std::vector<int>& dataSizes) {
  std::string text;
  int address = 0;
  for (const int size : dataSizes) {
    std::string data;
    for (int i = 0; i < size; ++i)
      data += static_cast<char>((address + i) * 37 + 5);
    text += Record(0x00, address, data) + "\n";
    address += size;
  }
  return text + Record(0x01, 0, "") + "\n";
}

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

}  // namespace hextest
