-- The fiscal-document search lists the NF-e of a long list in the order of their number or
-- date, then the record's, from an index in that order; these replace the indexes on the
-- number alone, which they begin with.
ALTER TABLE fiscal_arqlf_nfe_proprio
  ADD INDEX IF NOT EXISTS ix_nfe_proprio_nr_df_fiscal (NR_DF, NR_FISCAL),
  ADD INDEX IF NOT EXISTS ix_nfe_proprio_dt_df_fiscal (DT_DF, NR_FISCAL),
  DROP INDEX IF EXISTS ix_nfe_proprio_nr_df,
  DROP INDEX IF EXISTS ix_fiscal_arqlf_nfe_proprio_nr_df;
ALTER TABLE FISCAL_ARQLF_NFe_TERCEIRO
  ADD INDEX IF NOT EXISTS ix_nfe_terceiro_nr_df_fiscal (NR_DF, NR_FISCAL),
  ADD INDEX IF NOT EXISTS ix_nfe_terceiro_dt_df_fiscal (DT_DF, NR_FISCAL),
  DROP INDEX IF EXISTS ix_nfe_terceiro_nr_df;
