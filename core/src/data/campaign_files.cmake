# The built-in campaign data: each file of campanha/ below, compiled into dunavrel_core.
set(DUNAVREL_CAMPAIGN_FILES
    campanha.toml
    chefes/bagre.toml
    chefes/cupim-rei.toml
    chefes/drusa.toml
    chefes/estopim.toml
    chefes/falso-coracao.toml
    chefes/mae-kovarna.toml
    chefes/mandibula.toml
    chefes/mao-do-poco.toml
    chefes/maria-fumaca.toml
    chefes/perfuratriz.toml
    chefes/salamandra.toml
    golpes.toml
    inimigos.toml
)

set(campaign_root ${CMAKE_SOURCE_DIR}/campanha)
set(campaign_source ${CMAKE_CURRENT_BINARY_DIR}/builtin_campaign_files.cpp)
list(TRANSFORM DUNAVREL_CAMPAIGN_FILES PREPEND ${campaign_root}/ OUTPUT_VARIABLE campaign_inputs)
dunavrel_embed_files(
    OUTPUT ${campaign_source}
    TEMPLATE src/data/builtin_campaign_files.cpp.in
    BASE ${campaign_root}
    FILES ${campaign_inputs}
    COMMENT "Embedding the campaign data")
target_sources(dunavrel_core PRIVATE ${campaign_source})
