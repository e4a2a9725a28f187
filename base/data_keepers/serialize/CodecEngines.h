#pragma once
// The record engines a hand-made Codec (Codec.h) hands a held value to, declared without the
// engines themselves, so that a light header can specialise Codec for a holder of a value.
#include <string>

namespace Common::IO::Serialize {

template <class T, class>
struct Codec;
class JsonOut;
class JsonIn;
class BinOut;
class BinIn;
class CopyContext;
class Json;
template <class T>
void WriteJsonValue(const T& v, JsonOut& out);
template <class T>
void ReadJsonValue(T& v, const Json& j, JsonIn& in, bool inPlace);
template <class T>
void WriteBinValue(const T& v, BinOut& out);
template <class T>
void ReadBinValue(T& v, BinIn& in);
template <class T>
bool IsNullValue(const T& v);
template <class T>
std::string TypeNameOf();

}  // namespace Common::IO::Serialize
