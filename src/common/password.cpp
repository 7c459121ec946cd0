/*
 * Hashes the manager password with libsodium's crypto_pwhash and checks a typed password against
 * the stored value, which may be a hash or an older plain text; hashing and verifying first start
 * the library.
 */
#include "common/password.h"

#include "common/errors.h"

#include <sodium.h>

namespace pos {

namespace {

void ready() {
    if (sodium_init() < 0) throw RuntimeError("The password library could not start");
}

} // namespace

std::string hashPassword(const std::string& plain) {
    ready();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw RuntimeError("Out of memory");
    return out;
}

bool isPasswordHash(const std::string& stored) {
    // A value counts as a hash when it begins with libsodium's default prefix or with the argon2i
    // one, which verification also reads.
    return stored.rfind(crypto_pwhash_STRPREFIX, 0) == 0 || stored.rfind("$argon2i$", 0) == 0;
}

bool passwordMatches(const std::string& stored, const std::string& typed) {
    if (!isPasswordHash(stored))
        return stored.size() == typed.size() &&
               sodium_memcmp(stored.data(), typed.data(), stored.size()) == 0;
    ready();
    return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

} // namespace pos
