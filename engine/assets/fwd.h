// Forward declarations of the assets module, for headers that only pass pointers around.
#pragma once

namespace engine {
class Value;
class ReadContext;
struct TypeInfo;
class TypeRegistry;
template <class T>
class Reflector;
template <class E>
struct EnumName;
struct AssetReference;
class Asset;
class TextAsset;
class TemplateAsset;
class SceneAsset;
class AssetCatalogue;
struct SceneInstance;
}  // namespace engine
