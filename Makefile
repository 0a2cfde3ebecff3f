# SPDX-License-Identifier: GPL-2.0-or-later
# The two set-up commands: `make run` builds and starts the editor, `make test` builds and runs
# every test (with AddressSanitizer and UndefinedBehaviorSanitizer, its sources checked by clang-tidy
# as they compile), then the tests whose code uses threads once more under ThreadSanitizer. Both
# install what is missing.

BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
TSAN_BUILD_DIR ?= build-tsan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build build-test test-threads translations windows test-windows

# Qt for Windows, built once from Debian's source by scripts/build-windows-qt and kept here.
WINDOWS_QT ?= $(or $(KRV_WINDOWS_QT),$(or $(XDG_CACHE_HOME),$(HOME)/.cache)/krv/qt-$(shell dpkg-query -W -f='$${Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//')-mingw64)
WINDOWS_BUILD_DIR ?= build-windows
WINDOWS_TEST_BUILD_DIR ?= build-windows-test

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRV_SANITIZE=OFF -DKRV_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/krv $(FILE)

# `make translations`: lupdate refreshes translations/krv_*.ts from the sources (new texts come in
# unfinished, vanished ones go); the build makes the .qm files from them.
translations: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRV_SANITIZE=OFF -DKRV_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR) --target krv_lupdate

# clang-tidy checks every source in CI (CI=true), and in a developer's build only the sources
# changed since the main branch: `make test TIDY_SCOPE=all` checks them all.
TIDY_SCOPE ?= $(if $(CI),all,changed)

build-test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DKRV_SANITIZE=ON -DKRV_WERROR=ON \
	    -DKRV_CLANG_TIDY=ON -DKRV_CLANG_TIDY_SCOPE=$(TIDY_SCOPE)
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(thread_tests)
	@if [ -n "$(CI)" ] || [ -f "$(WINDOWS_QT)/.krv-complete" ]; then \
	    $(MAKE) test-windows; \
	else \
	    echo "The Windows build's tests under Wine were not run: they need Qt for Windows," \
	         "built once into $(WINDOWS_QT) by 'make windows' or 'make test-windows'" \
	         "(about 15 minutes on two cores)."; \
	fi

# A small build of its own with ThreadSanitizer: only the tests labelled `threads` and what they
# need (the editor program itself, for the recovery test). A race it reports fails the test. `make test` runs the same steps itself, so
# that the dependencies are installed once.
define thread_tests
	cmake -S . -B $(TSAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DKRV_SANITIZE=OFF -DKRV_TSAN=ON \
	    -DKRV_WERROR=ON -DKRV_CLANG_TIDY=OFF
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target krv-thread-tests
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L threads
endef

test-threads: deps
	$(thread_tests)

# `make package`: a Release build and its Debian package, dist/krv_<version>_<arch>.deb, checked by
# lintian (no error, no warning; over a minute, so not part of `make test`); install it with `sudo apt-get install ./dist/krv_<version>_<arch>.deb`.
PACKAGE_BUILD_DIR ?= build-package

.PHONY: package

package:
	scripts/install-deps package
	cmake -S . -B $(PACKAGE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKRV_SANITIZE=OFF -DKRV_BUILD_TESTS=OFF
	cmake --build $(PACKAGE_BUILD_DIR) -j $(JOBS)
	rm -f $(PACKAGE_BUILD_DIR)/krv_*.deb
	cd $(PACKAGE_BUILD_DIR) && cpack -G DEB
	mkdir -p dist
	mv $(PACKAGE_BUILD_DIR)/krv_*.deb dist/
	@ls dist/krv_*.deb
	tests/packaging/check.sh lintian-deb "$$(ls -t dist/krv_*.deb | head -n 1)"

# Outside `make test`: libFuzzer on the readers, and the benchmarks.
FUZZ_BUILD_DIR ?= build-fuzz
BENCH_BUILD_DIR ?= build-bench
FUZZ_SECONDS ?= 60
FUZZ_CORPUS ?= fuzz-corpus
# What every fuzz run shares: a stuck input or runaway memory is a finding, and the totals are
# printed at the end.
FUZZ_LIMITS = -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 -use_value_profile=1 \
    -print_final_stats=1

.PHONY: fuzz bench

# `make fuzz FUZZ_SECONDS=600`: fuzzes the readers (clang, both sanitizers) one after another, each
# for that many seconds: the level file and calculator file readers from the seeds in
# tests/fuzz/corpus, their new inputs collecting in $(FUZZ_CORPUS)/; then the recovery copy reader
# and the typed level reader (Paste Level), each from its own tests/fuzz/corpus-* seeds, theirs in
# $(FUZZ_CORPUS)-recoverycopy/ and $(FUZZ_CORPUS)-typedlevel/. An input that fails is saved as
# ./crash-*, ./leak-* or ./timeout-* and the run stops.
fuzz:
	scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DKRV_FUZZ=ON -DKRV_BUILD_TESTS=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz-levelfile fuzz-recoverycopy \
	    fuzz-typedlevel
	mkdir -p $(FUZZ_CORPUS) $(FUZZ_CORPUS)-recoverycopy $(FUZZ_CORPUS)-typedlevel
	$(FUZZ_BUILD_DIR)/tests/fuzz/fuzz-levelfile -max_total_time=$(FUZZ_SECONDS) \
	    -dict=tests/fuzz/levelfile.dict -max_len=65536 $(FUZZ_LIMITS) \
	    $(FUZZ_CORPUS) tests/fuzz/corpus
	$(FUZZ_BUILD_DIR)/tests/fuzz/fuzz-recoverycopy -max_total_time=$(FUZZ_SECONDS) \
	    -dict=tests/fuzz/recoverycopy.dict -max_len=4096 $(FUZZ_LIMITS) \
	    $(FUZZ_CORPUS)-recoverycopy tests/fuzz/corpus-recoverycopy
	$(FUZZ_BUILD_DIR)/tests/fuzz/fuzz-typedlevel -max_total_time=$(FUZZ_SECONDS) \
	    -dict=tests/fuzz/typedlevel.dict -max_len=4096 $(FUZZ_LIMITS) \
	    $(FUZZ_CORPUS)-typedlevel tests/fuzz/corpus-typedlevel

# `make bench`: a Release build that times reading and writing the largest level set in memory
# against a plain reader and writer of the same format (std::string_view, std::from_chars, a char
# buffer; built only for the benchmark) and through files against the same bytes raw, and the
# editor's start-up and peak memory against an empty Qt main window and one showing a line of
# text, and prints the ratios. `$(BENCH_BUILD_DIR)/bench/krv-bench --files` leaves out the start-up.
bench: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKRV_SANITIZE=OFF -DKRV_BENCH=ON -DKRV_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS) --target krv-bench
	$(BENCH_BUILD_DIR)/bench/krv-bench

# `make windows`: KRV cross-built for 64-bit Windows with MinGW-w64 (Qt for Windows built first when
# it is missing), and in dist/ the zip to unpack and run anywhere and the installer,
# krv-<version>-windows-x64.zip and krv-<version>-windows-x64-setup.exe.
windows:
	scripts/build-windows $(WINDOWS_BUILD_DIR)
	scripts/package-windows $(WINDOWS_BUILD_DIR)

# `make test-windows`: the Windows build's tests under Wine, krv-levels on Windows against Linux's,
# and the installer installed, used and uninstalled (scripts/test-windows).
test-windows:
	scripts/test-windows $(WINDOWS_TEST_BUILD_DIR)
