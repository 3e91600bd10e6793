/*
 * Turns the transponders of a satellites.xml into import entries by streaming through the XML
 * once, without building a tree. ReadSatellitesXml tracks the element depth and the satellite
 * being read, and hands each transponder inside one to ReadTransponder, which checks the
 * attributes and fills an entry or says why it can't. A bad transponder costs only itself: its
 * reason goes to the problems and reading goes on. Only a wrong root element, or an XML error
 * before anything was collected, makes the whole read a failure. IsSatellitesXmlText looks no
 * further than the first element.
 */
#include "editor/formats/SatellitesXmlReader.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <climits>
#include <string>

#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/OrbitalPosition.h"

namespace editor {
namespace {

std::string Utf8(QStringView text) {
  return text.toUtf8().toStdString();
}

std::string Attribute(const QXmlStreamReader& xml, const char* name) {
  return Utf8(xml.attributes().value(QLatin1String(name)));
}

// A whole signed decimal number, or false.
bool WholeNumber(const std::string& text, long long& value) {
  // Blanks around the number are accepted, but a plus sign, a decimal point or a lone '-' is not.
  // On false, `value` stays as the caller set it.
  std::string_view digits = Trimmed(text);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  // The limit of 12 digits, leading zeros included, keeps the sum below far inside a long long, so
  // it needs no overflow check.
  if (digits.empty() || digits.size() > 12 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  value = 0;
  for (const char c : digits)
    value = value * 10 + (c - '0');
  if (negative) value = -value;
  return true;
}

// The satellite the transponders being read belong to.
struct Satellite {
  std::string name;          // Latin-1
  std::string positionText;  // as the file has it
  // While this is false, `tenths` means nothing and `positionText` serves for the message.
  bool hasPosition = false;
  int tenths = 0;
};

// Returns an empty wording on success. `entry` is written only after every check has passed, and
// the satellite's position is checked last, so a fault of the transponder's own is the one
// reported.
platform::Wording ReadTransponder(const QXmlStreamReader& xml, const Satellite& satellite,
                                  ImportEntry& entry) {
  long long frequency = 0, polarisation = 0, symbolRate = 0;
  const std::string frequencyText = Attribute(xml, "frequency");
  if (frequencyText.empty()) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "no frequency"));
  if (!WholeNumber(frequencyText, frequency))
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                  {Reason(kFrequencyWord), Quoted(frequencyText)});
  if (frequency <= 0)
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency %1 is not above 0"),
                  {std::to_string(frequency)});
  if (platform::Wording problem = KilohertzProblem(frequency); !problem.empty()) return problem;
  const std::string polarisationText = Attribute(xml, "polarization");
  // The range check also guards the array index further down.
  if (!WholeNumber(polarisationText, polarisation) || polarisation < 0 || polarisation > 3)
    //: %1 is a transponder's polarization attribute in a satellites.xml, quoted; 0 to 3 are
    //: what it takes.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "polarization %1 is not 0, 1, 2 or 3"),
                  {Quoted(polarisationText)});
  const std::string symbolRateText = Attribute(xml, "symbol_rate");
  // A missing or empty symbol rate is accepted and leaves 0; one that is present must be a number
  // that fits an int.
  if (!symbolRateText.empty() &&
      (!WholeNumber(symbolRateText, symbolRate) || symbolRate < 0 || symbolRate > INT_MAX))
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                  {Reason(kSymbolRateWord), Quoted(symbolRateText)});
  if (!satellite.hasPosition)
    //: %1 is the position attribute of a transponder's satellite in a satellites.xml, quoted.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                       "its satellite's position %1 is not tenths of a degree "
                                       "from -1800 to 1800"),
                  {Quoted(satellite.positionText)});
  // In the order of the attribute's values, which index it directly: 2 gives kLeft.
  constexpr Polarisation kPolarisations[] = {Polarisation::kHorizontal, Polarisation::kVertical,
                                             Polarisation::kLeft, Polarisation::kRight};
  // Rounds kHz to the nearest MHz: 11538499 gives 11538, 11538500 gives 11539. With at most 12
  // digits read, the result fits an int.
  entry.frequencyMHz = static_cast<int>((frequency + 500) / 1000);
  entry.polarisation = kPolarisations[polarisation];
  entry.symbolRate = static_cast<int>(symbolRate);
  entry.hasPosition = true;
  entry.positionTenths = satellite.tenths;
  entry.satellite = satellite.name;
  return {};
}

}  // namespace

bool IsSatellitesXmlText(std::string_view text) {
  // fromRawData doesn't copy, so `text` must stay alive as long as the reader.
  QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())));
  // atEnd() also turns true on an XML error, so malformed text ends the loop and gives false.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement)
      return xml.name() == QLatin1String("satellites");
  }
  return false;
}

ReadResult<ImportEntry> ReadSatellitesXml(std::string_view text) {
  ReadResult<ImportEntry> read;
  QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())));
  // The root is at depth 1, the <sat> and other lists at 2, transponders at 3. Elements at any
  // other place only change the count.
  int depth = 0;
  Satellite satellite;
  bool inSatellite = false;
  QString other;  // the <cable> or <terrestrial> list being read, if any
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    const int line = static_cast<int>(xml.lineNumber());
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      const QStringView name = xml.name();
      if (depth == 1) {
        if (name != QLatin1String("satellites")) {
          read.failure = "its first element is <" + Utf8(name) + ">, not <satellites>";
          return read;
        }
      } else if (depth == 2 && name == QLatin1String("sat")) {
        // Starts afresh so that nothing of the previous satellite remains.
        satellite = Satellite();
        satellite.name = ImportedName(Attribute(xml, "name"));
        satellite.positionText = Attribute(xml, "position");
        long long tenths = 0;
        // Position "192" gives 192 tenths, 19.2 degrees east. Text that is no number leaves
        // `tenths` at 0, and a bad position is reported for each transponder, not here.
        satellite.hasPosition = WholeNumber(satellite.positionText, tenths) &&
                                tenths >= -kLargestPositionTenths &&
                                tenths <= kLargestPositionTenths;
        satellite.tenths = static_cast<int>(tenths);
        inSatellite = true;
      } else if (depth == 2) {
        // Copied, since the view from name() doesn't outlast the next readNext().
        other = name.toString();
      } else if (depth == 3 && name == QLatin1String("transponder")) {
        const std::string frequency = Attribute(xml, "frequency");
        if (!inSatellite) {
          //: A transponder of a satellites.xml in a list (%1, as <cable>) of no satellite.
          read.problems.push_back(
              {line, "<" + Utf8(other) + "> " + ShownName(frequency),
               Reason(TARVISK_TRANSLATABLE("ReadProblem", "<%1>, not a satellite entry"),
                      {Utf8(other)})});
          continue;
        }
        const std::string what = "<sat " + ShownName(satellite.name) + "> " + ShownName(frequency);
        ImportEntry entry;
        entry.line = line;
        platform::Wording problem = ReadTransponder(xml, satellite, entry);
        if (problem.empty())
          read.entries.push_back(std::move(entry));
        else
          read.problems.push_back({line, what, std::move(problem)});
      }
    } else if (token == QXmlStreamReader::EndElement) {
      // `depth` still counts the element being closed, so this is the end of a list. Forgetting
      // the satellite here keeps transponders of a following <cable> from being taken as its own.
      if (depth == 2) {
        inSatellite = false;
        other.clear();
      }
      --depth;
    }
  }
  // Reached for text that is cut short or empty too. What was read before the error is kept, with
  // the error added as a last problem.
  if (xml.hasError()) {
    const std::string why = Utf8(xml.errorString());
    if (read.entries.empty() && read.problems.empty())
      read.failure =
          "it is no XML that reads (line " + std::to_string(xml.lineNumber()) + ": " + why + ")";
    else
      //: %1 is why the XML reader stops (its own words).
      read.problems.push_back(
          {static_cast<int>(xml.lineNumber()), "",
           Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                       "the XML stops being readable here (%1), the rest is not "
                                       "read"),
                  {why})});
  }
  return read;
}

}  // namespace editor
