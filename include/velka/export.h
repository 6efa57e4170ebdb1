/*
 * Marks the symbols that the engine and the support code share: each one's own build defines its
 * VELKA_BUILDING macro to export them, others import.
 */
#pragma once

#if defined(_WIN32)
#define VELKA_EXPORT __declspec(dllexport)
#define VELKA_IMPORT __declspec(dllimport)
#else
#define VELKA_EXPORT __attribute__((visibility("default")))
#define VELKA_IMPORT __attribute__((visibility("default")))
#endif

#if defined(VELKA_BUILDING_ENGINE)
#define VELKA_ENGINE_API VELKA_EXPORT
#else
#define VELKA_ENGINE_API VELKA_IMPORT
#endif

#if defined(VELKA_BUILDING_SUPPORT)
#define VELKA_SUPPORT_API VELKA_EXPORT
#else
#define VELKA_SUPPORT_API VELKA_IMPORT
#endif
